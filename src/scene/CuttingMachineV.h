#pragma once

#include "scene/BaseMachine.h"

namespace Brenlow::Game {

// The vertical saw: peeled logs become strips.
class CuttingMachineV : public BaseMachine {
public:
    std::string GetResName() const override { return "CuttingMachineV"; }
    int GetConfigId() const override { return CuttingWoodV; }
    template <class V>
    void Fields(V& v) {
        BaseMachine::Fields(v);
    }
};

}  // namespace Brenlow::Game
