/*
 * Adds stopping, draw order and facing to the walking that WaypointWalker provides.
 */
#include "scene/BaseRole.h"

#include "core/TimeUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Brenlow::Game {

void BaseRole::StopRun() {
    DropPendingPath();
    // Cleared before the running check, so a character that has not started yet loses its pending
    // goal too.
    m_arrivedAtGoal = {};
    if (!m_Is_Runing) return;
    // Dropped before the listeners hear of the stop, so the old arrival callback can no longer
    // run.
    m_onCallback = {};
    m_Is_Runing = false;
    TellListeners(false);
}

void BaseRole::MoveToTarget(bool findPath, Engine::Vector3 worldPos,
                            Quorvel::Delegate::OnCallback<> onCallback) {
    if (findPath)
        MoveToTarget(worldPos, std::move(onCallback));
    else
        MoveToPosition(worldPos, std::move(onCallback));
}

void BaseRole::SortByHeight() {
    // At y = 2 the order is 500 - 20 + 1 = 481.
    if (auto* group = GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(static_cast<int>(500.0f - transform()->localPosition().y * 10.0f) + 1);
}

int BaseRole::FacingToward(Engine::Vector3 from, Engine::Vector3 to) {
    if (to.x < from.x || (to.x == from.x && to.y > from.y)) return -1;
    if (to.x > from.x || (to.x == from.x && to.y < from.y)) return 1;
    return 0;
}

void BaseRole::TurnEnded(bool shown) {
    m_Is_turn = shown && IsWaitCallback();
    // m_Is_turn stays set for 0.3 s, then the routine clears it.
    if (m_Is_turn) StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(0.3f, [this] { m_Is_turn = false; }));
}

}  // namespace Brenlow::Game
