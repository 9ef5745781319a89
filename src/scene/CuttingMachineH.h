#pragma once

#include "scene/CuttingMachine.h"

namespace Brenlow::Game {

// The horizontal saw: peeled logs become planks.
class CuttingMachineH : public CuttingMachine {
public:
    std::string GetResName() const override { return "CuttingMachineH"; }
    int GetConfigId() const override { return CuttingWoodH; }
    CutWorkerGood GetGood() const override { return CutWorkerGood::Plank; }

    template <class V>
    void Fields(V& v) {
        CuttingMachine::Fields(v);
    }

protected:
    int WorkSoundLimit() const override { return 3; }  // looks 1 and 2
};

}  // namespace Brenlow::Game
