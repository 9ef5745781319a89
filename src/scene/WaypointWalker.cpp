/*
 * Walks a mover along waypoints and reports its arrival. MoveToPosition sets a single waypoint,
 * while MoveToTarget asks for a path that InstallPath turns into waypoints later; Update then
 * advances m_CurrentWayPoint over m_PathPos. Reaching the last waypoint only pushes the index past
 * the end, and the following stepping frame stops the mover, tells the listeners and then the
 * arrival callback. Each new move first cancels the pending path, raises moveTag_ and clears a
 * deferred arrival, so only the newest move can answer.
 */
#include "scene/WaypointWalker.h"

#include <cmath>
#include <utility>

#include "core/Utils.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Steps and goal checks ignore z; only the path trim measures in 3D.
Vector2 Flat(Vector3 p) {
    return {p.x, p.y};
}

// A 3D distance rounded to three decimals, ties to even, as the path trim compares them.
double Rounded(Vector3 a, Vector3 b) {
    // Rounding makes tiny float differences compare as equal: 1.0004 and 1.0 both become 1.0.
    return std::nearbyint(static_cast<double>(Vector3::Distance(a, b)) * 1000.0) / 1000.0;
}

// Arrivals being told now, over every mover: a move made from inside one that is already at its goal
// answers in the next frame, so a chain of moves that each end where they start cannot recurse.
int arrivalsTelling = 0;

void TellArrival(const Quorvel::Delegate::OnCallback<>& arrived) {
    if (!arrived) return;
    ++arrivalsTelling;
    // The destructor lowers the count even when the callback throws; a count left above zero would
    // defer every later arrival at the goal.
    struct Done {
        ~Done() { --arrivalsTelling; }
    } done;
    arrived();
}

}  // namespace

void WaypointWalker::AnswerAtGoal(Quorvel::Delegate::OnCallback<> onCallback) {
    if (arrivalsTelling > 0)
        m_arrivedAtGoal = std::move(onCallback);
    else
        TellArrival(onCallback);
}

void WaypointWalker::TellListeners(bool running) {
    if (m_onRunStateChange) m_onRunStateChange(running);
    RunStateChanged();
}

void WaypointWalker::DropPendingPath() {
    if (!pathTicket_) return;
    // The runtime is checked because OnDestroy also comes through here, possibly when the runtime
    // is already gone.
    if (auto* service = Engine::Runtime::Exists()
                            ? Engine::Runtime::Current().FindService<Engine::PathService>()
                            : nullptr)
        service->Cancel(pathTicket_);
    pathTicket_ = {};
}

void WaypointWalker::MoveToPosition(Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    const bool wasRunning = m_Is_Runing;
    DropPendingPath();
    ++moveTag_;
    // An arrival still waiting for its frame is dropped untold, since this move replaces the one
    // it belonged to.
    m_arrivedAtGoal = {};
    if (Vector2::Distance(Flat(transform()->position()), Flat(worldPos)) < 0.001f) {
        m_onCallback = {};
        m_Is_Runing = false;
        if (wasRunning && !m_Is_turn) TellListeners(false);
        AnswerAtGoal(std::move(onCallback));
        return;
    }
    m_onCallback = std::move(onCallback);
    m_CurrentWayPoint = 0;
    m_PathPos.assign(1, worldPos);
    m_Is_Runing = true;
    FixOrientation(worldPos, {});
    if (!wasRunning && !m_Is_turn) TellListeners(true);
}

void WaypointWalker::MoveToTarget(Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    const bool wasRunning = m_Is_Runing;
    // The mover stands still while the path is sought: Update steps only when this flag is set,
    // and InstallPath sets it again.
    m_Is_Runing = false;
    m_onCallback = {};
    DropPendingPath();
    const uint64_t tag = ++moveTag_;
    m_arrivedAtGoal = {};
    if (Vector2::Distance(Flat(transform()->position()), Flat(worldPos)) < 0.001f) {
        if (wasRunning && !m_Is_turn) TellListeners(false);
        AnswerAtGoal(std::move(onCallback));
        return;
    }
    const bool toldStopped = wasRunning && !m_Is_turn;
    if (toldStopped) TellListeners(false);
    // A mover told "stopped" here is told "running" again when its path is installed; one that was
    // turning was never told it stopped.
    const bool tellRunning = !wasRunning || toldStopped;
    pathTicket_ =
        Engine::PathService::Get().RequestPath(transform()->position(), worldPos,
                                               [this, tag, worldPos, onCallback = std::move(onCallback),
                                                tellRunning](const Engine::PathResult& path) {
                                                   if (tag != moveTag_) return;  // a newer move won
                                                   pathTicket_ = {};
                                                   InstallPath(path, worldPos, onCallback, tellRunning);
                                               });
}

void WaypointWalker::InstallPath(const Engine::PathResult& path, Vector3 worldPos,
                                 Quorvel::Delegate::OnCallback<> onCallback, bool tellRunning) {
    const std::vector<Vector3>& p = path.points;
    // A path that was not found still answers the callback, with the mover left where it stands,
    // so a caller cannot take the answer as proof of being at the goal. The running flag is not
    // set, so old waypoints are not walked.
    if (!path.found || p.empty()) {
        m_onCallback = {};
        TellArrival(onCallback);
        return;
    }
    m_CurrentWayPoint = 0;
    m_onCallback = std::move(onCallback);
    m_PathPos = TrimmedWaypoints(transform()->position(), p, worldPos);
    m_Is_Runing = true;
    if (tellRunning && !m_Is_turn) TellListeners(true);
}

std::vector<Vector3> WaypointWalker::TrimmedWaypoints(Vector3 here, const std::vector<Vector3>& p,
                                                      Vector3 worldPos) {
    const size_t n = p.size();
    size_t start = 0, end = n;
    // Trimming avoids walking back to a path end already passed. From x = 0.5 to 1.5 over points
    // 0, 1, 2: the mover is 0.5 from point 1, not more than the leg of 1, so point 0 goes; the
    // goal is also 0.5 from point 1, so point 2 goes. The result is 0.5, 1, 1.5. A single point is
    // kept, as there is no leg to compare with.
    if (n >= 2) {
        if (Rounded(here, p[1]) <= Rounded(p[0], p[1])) start = 1;
        if (Rounded(worldPos, p[n - 2]) <= Rounded(p[n - 2], p[n - 1])) end = n - 1;
    }
    std::vector<Vector3> out;
    out.reserve(end > start ? end - start + 2 : 2);
    out.push_back(here);
    for (size_t i = start; i < end; ++i) out.push_back(p[i]);
    out.push_back(worldPos);
    return out;
}

int WaypointWalker::GetNextTurnIndex() {
    const int last = static_cast<int>(m_PathPos.size()) - 1;
    // The last waypoint has no next leg and so never asks for a turn; with three waypoints only
    // indexes 0 and 1 are tested.
    if (m_PathPos.empty() || m_CurrentWayPoint >= last) return -1;
    for (int i = m_CurrentWayPoint; i < last; ++i)
        if (IsNeedTurn(m_PathPos[i], m_PathPos[i + 1])) return i;
    return -1;
}

void WaypointWalker::Place(Vector3 p) {
    transform()->SetPosition(p);
}

void WaypointWalker::Update() {
    if (m_arrivedAtGoal) {
        // Emptied before the call, because a move made inside the callback may store its own
        // deferred arrival here.
        auto arrived = std::move(m_arrivedAtGoal);
        m_arrivedAtGoal = {};
        TellArrival(arrived);
        return;
    }
    if (m_Is_turn && HoldsStillWhileTurning()) return;
    if (m_blockMove || !m_Is_Runing || m_PathPos.empty()) return;
    const int count = static_cast<int>(m_PathPos.size());
    // The index passed the end in an earlier frame. The listeners hear the stop before the arrival
    // callback runs, so whatever that callback starts comes after the stopped state.
    if (m_CurrentWayPoint >= count) {
        m_Is_Runing = false;
        m_PathPos.clear();
        m_Is_turn = false;
        TellListeners(false);
        auto arrived = std::move(m_onCallback);
        m_onCallback = {};
        TellArrival(arrived);
        return;
    }
    // A found path begins with the mover's position at the time of the answer, so the first step
    // normally reaches waypoint 0 at once and deals with the turn into the first leg.
    const Vector3 target = m_PathPos[m_CurrentWayPoint];
    const Vector2 pos = Flat(transform()->position());
    const Vector2 t = Flat(target);
    const float step = CurrentStepSpeed() * Engine::Time::deltaTime();
    const float d = Vector2::Distance(pos, t);
    // Testing d first keeps step / d from dividing by zero. With d = 1, a step of 0.25 covers a
    // quarter of the way; a step of 1.5 lands on the waypoint and the remaining 0.5 is not carried
    // over.
    const Vector2 next = (d < 0.001f || d < step) ? t : Utils::BetweenPoint(pos, t, step / d);
    if (Vector2::Distance(pos, next) < d) {
        Place({next.x, next.y, 0.0f});
    } else {
        const int turn = GetNextTurnIndex();
        const int c = m_CurrentWayPoint;
        if (turn == c) {
            Place(target);
            // The turn state and the new index are set before FixOrientation because its callback
            // may run before it returns, as Worker's does. Index c + 1 exists, since
            // GetNextTurnIndex never returns the last waypoint.
            m_Is_turn = true;
            m_CurrentWayPoint = c + 1;
            TurnStarted();
            FixOrientation(m_PathPos[c + 1], [this](bool shown) { TurnEnded(shown); });
        } else if (c == count - 1 || next == t) {
            Place(target);
            m_CurrentWayPoint = c + 1;
        } else {
            // Reached without landing on it: go on to the first waypoint farther from it than we are.
            const int last = turn == -1 ? count - 1 : turn;
            const float reached = Vector2::Distance(next, t);
            for (int i = c + 1; i <= last; ++i)
                if (Vector2::Distance(Flat(m_PathPos[i]), t) > reached) {
                    m_CurrentWayPoint = i;
                    break;
                }
            Place({next.x, next.y, 0.0f});
        }
    }
    RefreshDistanceRatio();
    OnVolumeRatioChange();
}

void WaypointWalker::OnDestroy() {
    // The pending path answer captures this mover, so it must be cancelled before the mover goes
    // away.
    DropPendingPath();
    BaseVarRes::OnDestroy();
}

}  // namespace Brenlow::Game
