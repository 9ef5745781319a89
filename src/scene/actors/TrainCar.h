#pragma once

#include "scene/BaseCar.h"

namespace Brenlow::Game {

// The train car of a train area, one per area id; it drives through its turns and ignores speed-ups.
class TrainCar : public BaseCar {
public:
    std::string GetResName() const override { return "TrainCar"; }
    float GetSpeedUpRatio() const override { return 1.0f; }
    bool IsStopRunOnTurn() override { return false; }
    void OnAwake() override;
};

}  // namespace Brenlow::Game
