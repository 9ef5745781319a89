#pragma once

#include <functional>
#include <memory>

#include "scene/BaseControl.h"

struct AnimStartEvent;
class SpeedUpAnimContext;

namespace Brenlow::Game {

class BaseRes;
class BaseVarRes;

// The speed-ups: the player's boost sets the global ratio and every actor of the scene takes it at
// once; a per-area speed-up (a thirsty worker's drink) gives one map object, field worker or porter a
// ratio of its own, which stands in for the global one until it ends. The control answers nothing.
class SpeedControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void OnMMEvent(const AnimStartEvent& e) override;
    void InitData() override;
    // The saved speed-up state: the configured ratio while a boost still runs, else 1.
    void InitGlobalRatioState();
    void OnSpeedRatioChange(const SpeedUpAnimContext& data);
    // Stores the global ratio and refreshes the speed of everything ForEachSpeedObject walks.
    void SetGlobalSpeedRatio(float ratio);
    // The objects the global ratio reaches, one collection after the other: the map objects, porters,
    // field workers, noble guests, delivery trucks, mine carts and train cars, each in its own order.
    void ForEachSpeedObject(const std::function<void(BaseRes&)>& visit) const;

private:
    // The object a per-area speed-up names; a hostel's worker that is not there falls back to the hostel.
    BaseVarRes* FindTarget(const SpeedUpAnimContext& data) const;
};

}  // namespace Brenlow::Game
