#pragma once

#include "scene/WaypointWalker.h"

namespace Brenlow::Game {

// A walking character: stands still while it turns, and may wait 0.3 s after a shown turn.
class BaseRole : public WaypointWalker {
public:
    // Stops a running character: no arrival callback; the waypoints stay until the next move. A path
    // still being found is dropped as well.
    void StopRun();
    // The path move when findPath is set, else the straight move.
    void MoveToTarget(bool findPath, Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    using WaypointWalker::MoveToTarget;

    // Called after every start or stop; the subclass reads IsRunning and switches clips.
    virtual void OnRunStateChange() {}

    // The map draws lower objects in front (order 500 - 10 y in the map's own space, where characters are
    // placed): the character's sorting group goes one over the map object at its height.
    void SortByHeight();
    // The facing from one point toward another: -1 for a target at smaller x (or at equal x above), +1 for
    // one at larger x (or at equal x below), 0 for the same point.
    static int FacingToward(Engine::Vector3 from, Engine::Vector3 to);
    // Whether a walk turns between the two points: whenever they differ in x or y.
    static bool Differs(Engine::Vector3 a, Engine::Vector3 b) { return a.x != b.x || a.y != b.y; }

protected:
    void RunStateChanged() override { OnRunStateChange(); }
    void TurnEnded(bool shown) override;
};

}  // namespace Brenlow::Game
