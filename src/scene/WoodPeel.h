#pragma once

#include "scene/BaseMachine.h"

namespace Brenlow::Game {

// The peeling machine: logs from its input pile become peeled logs on its output pile.
class WoodPeel : public BaseMachine {
public:
    std::string GetResName() const override { return "WoodPeel"; }

    template <class V>
    void Fields(V& v) {
        BaseMachine::Fields(v);
    }
};

}  // namespace Brenlow::Game
