#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/path/PathService.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The waypoint mover shared by the walking characters (BaseRole) and the vehicles (BaseCar): a straight
// move or a found path, one step a frame at `m_speed`, at most one waypoint reached a frame, turn pauses
// where the subclass asks for them, and the run-state listeners told when the mover starts and stops.
//
// Every move is tagged: a newer move (or StopRun) drops the path a pending request would install, so a
// late path never walks the actor to a stale target or reports a second arrival. A move that is already
// at its goal answers at once, except one made while an arrival is being told: that one answers in the
// mover's next frame, so a caller that moves again from the arrival (a truck whose next stop is where it
// stands) goes one leg a frame instead of recursing.
class WaypointWalker : public BaseVarRes {
public:
    void SetSpeed(float speed) { m_speed = speed; }
    float speed() const { return m_speed; }
    void SetBlockMove(bool block) { m_blockMove = block; }
    bool IsBlockMove() const { return m_blockMove; }
    bool IsRunning() const { return m_Is_Runing; }
    bool IsTurnState() const { return m_Is_turn; }
    // Replaces the outside listener; an empty one removes it.
    void SetOnRunStateListener(Quorvel::Delegate::OnCallback<bool> listener) {
        m_onRunStateChange = std::move(listener);
    }
    const std::vector<Engine::Vector3>& pathPos() const { return m_PathPos; }
    int currentWayPoint() const { return m_CurrentWayPoint; }
    // A path request is out and not yet answered.
    bool IsWaitingForPath() const { return static_cast<bool>(pathTicket_); }
    // A move that was already at its goal waits to tell its arrival in the next frame.
    bool IsArrivalDue() const { return static_cast<bool>(m_arrivedAtGoal); }

    // Straight to worldPos.
    void MoveToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    // Along a path the path service finds to worldPos.
    void MoveToTarget(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    // The first waypoint from the current one where the next leg needs a turn, or -1.
    int GetNextTurnIndex();
    // The waypoints of a found path: the mover's position, the path without a first point the mover is
    // already past and a last point the destination is no farther from than it is, then the destination.
    static std::vector<Engine::Vector3> TrimmedWaypoints(Engine::Vector3 here,
                                                         const std::vector<Engine::Vector3>& path,
                                                         Engine::Vector3 worldPos);

    std::string areaId;

    // Whether walking from curPos to dstPos needs a turn at curPos.
    virtual bool IsNeedTurn(Engine::Vector3 /*curPos*/, Engine::Vector3 /*dstPos*/) { return false; }
    // Faces dstPos; with a callback, calls it once the turn is over: true when a turn was shown.
    virtual void FixOrientation(Engine::Vector3 /*dstPos*/,
                                Quorvel::Delegate::OnCallback<bool> /*onCallback*/) {}
    // Whether a shown turn is followed by 0.3 s more in the turn state.
    virtual bool IsWaitCallback() { return false; }

    void OnAwake() override { SetSpeedRation(m_speedRatio); }
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_speed", m_speed);
    }

protected:
    // First the outside listener with the run state, then the subclass's own hook.
    void TellListeners(bool running);
    // Drops the path request in flight, if any: its answer will never be installed.
    void DropPendingPath();

    // The subclass's own run-state hook (OnRunStateChange or OnCarRunStateChange).
    virtual void RunStateChanged() = 0;
    // Whether stepping waits while the turn state lasts.
    virtual bool HoldsStillWhileTurning() { return true; }
    // The step length per second now.
    virtual float CurrentStepSpeed() { return m_speed; }
    // Told at a turn waypoint, before the subclass is asked to face the next leg.
    virtual void TurnStarted() {}
    // The subclass's turn callback, with whether a turn was shown.
    virtual void TurnEnded(bool shown) = 0;

    float m_speed = 1.0f;
    int m_CurrentWayPoint = 0;
    bool m_Is_Runing = false;
    bool m_Is_turn = false;
    bool m_blockMove = false;
    std::vector<Engine::Vector3> m_PathPos;
    Quorvel::Delegate::OnCallback<> m_onCallback;
    // The arrival of a move that was already at its goal, made while an arrival was told: told in the
    // next frame.
    Quorvel::Delegate::OnCallback<> m_arrivedAtGoal;
    Quorvel::Delegate::OnCallback<bool> m_onRunStateChange;

private:
    // At once, or in the next frame when an arrival is being told.
    void AnswerAtGoal(Quorvel::Delegate::OnCallback<> onCallback);
    void InstallPath(const Engine::PathResult& path, Engine::Vector3 worldPos,
                     Quorvel::Delegate::OnCallback<> onCallback, bool tellRunning);
    void ArrivedAtWaypoint(Engine::Vector3 target, Engine::Vector3 next);
    void Place(Engine::Vector3 p);

    Engine::PathTicket pathTicket_;
    uint64_t moveTag_ = 0;
};

}  // namespace Brenlow::Game
