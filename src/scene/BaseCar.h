#pragma once

#include "scene/WaypointWalker.h"

namespace Brenlow::Game {

// A vehicle: it may keep driving through a turn at its turn speed, and it reports the start and end of
// every turn.
class BaseCar : public WaypointWalker {
public:
    // Takes the place of BaseRole's OnRunStateChange.
    virtual void OnCarRunStateChange() {}
    // Whether the vehicle stands still while it turns.
    virtual bool IsStopRunOnTurn() { return true; }
    virtual float GetTurnSpeed() { return m_speed; }
    // True when a turn starts, false when it ends; once each per turn.
    virtual void OnTurnStateChange(bool /*state*/) {}

protected:
    void RunStateChanged() override { OnCarRunStateChange(); }
    bool HoldsStillWhileTurning() override { return IsStopRunOnTurn(); }
    float CurrentStepSpeed() override { return m_Is_turn ? GetTurnSpeed() : m_speed; }
    void TurnStarted() override { OnTurnStateChange(true); }
    void TurnEnded(bool shown) override;
};

}  // namespace Brenlow::Game
