#pragma once

#include "scene/BaseCar.h"

namespace Brenlow::Game {

// The small mine cart of a cave, one per area id; it drives through its turns and ignores speed-ups.
class MineCartMini : public BaseCar {
public:
    std::string GetResName() const override { return "MinecartMini"; }
    float GetSpeedUpRatio() const override { return 1.0f; }
    bool IsStopRunOnTurn() override { return false; }
};

}  // namespace Brenlow::Game
