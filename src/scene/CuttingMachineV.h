#pragma once

#include "scene/CuttingMachine.h"

namespace Brenlow::Game {

// The vertical saw: peeled logs become strips.
class CuttingMachineV : public CuttingMachine {
public:
    std::string GetResName() const override { return "CuttingMachineV"; }
    int GetConfigId() const override { return CuttingWoodV; }
    CutWorkerGood GetGood() const override { return CutWorkerGood::Strip; }

    template <class V>
    void Fields(V& v) {
        CuttingMachine::Fields(v);
    }

protected:
    int WorkSoundLimit() const override { return 2; }  // look 1 only
};

}  // namespace Brenlow::Game
