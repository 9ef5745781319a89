#pragma once

#include "scene/BaseMachine.h"

namespace Brenlow::Game {

// The horizontal saw: peeled logs become planks.
class CuttingMachineH : public BaseMachine {
public:
    std::string GetResName() const override { return "CuttingMachineH"; }
    int GetConfigId() const override { return CuttingWoodH; }
    template <class V>
    void Fields(V& v) {
        BaseMachine::Fields(v);
    }
};

}  // namespace Brenlow::Game
