/*
 * Runs an endless chain of legs: PlayAnimation picks the other end and sends the figure off,
 * OnArrived draws a rest or a work clip, and the end of either calls PlayAnimation again. The
 * position index carries the direction between legs, with -1 meaning that none has begun. Without
 * a figure the chain stops.
 */
#include "scene/service/StrollManagerArea.h"

#include "core/TimeUtil.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"

namespace Brenlow::Game {

namespace {

// Draws of the end of a leg: a work clip on 0 to 2 of 0 to 9, else a rest of 8 to 11 whole seconds.
constexpr int kWorkDraws = 3, kDraws = 10;
constexpr int kMinRest = 8, kMaxRest = 11;

// The offset goes through the area's transform, so its rotation and scale apply to both end
// points.
Engine::Vector3 InFrame(const Engine::Transform* t, Engine::Vector2 offset) {
    return t->position() + t->TransformVector({offset.x, offset.y, 0.0f});
}

}  // namespace

void StrollManagerArea::OnEnable() {
    // At -1 the first leg is still Start's to begin; starting one here too would flip the index
    // twice and skip the end point.
    if (m_posIndex == -1) return;
    // A pending rest would otherwise end later and start another leg on top of this one.
    StopAllRoutines();
    PlayAnimation();
}

Engine::Vector3 StrollManagerArea::StartPoint() const {
    return InFrame(transform(), m_startPos);
}

Engine::Vector3 StrollManagerArea::EndPoint() const {
    return InFrame(transform(), m_endPos);
}

void StrollManagerArea::PlayAnimation() {
    // The index runs -1, 0, 1, 0 and so on, with 0 heading for the end point. A call in mid-leg
    // flips it too, so the figure then turns to the other point.
    m_posIndex = (m_posIndex + 1) % 2;
    const Engine::Vector3 to = m_posIndex == 0 ? EndPoint() : StartPoint();
    MoveToPosition({to.x, to.y});
}

void StrollManagerArea::MoveToPosition(Engine::Vector2 worldPos) {
    StrollManager* role = m_role.Get();
    if (!role) return;
    role->FixRunState(true);
    role->MoveToTarget({worldPos.x, worldPos.y, 0.0f}, [this] { OnArrived(); });
}

void StrollManagerArea::OnArrived() {
    StrollManager* role = m_role.Get();
    if (!role) return;
    if (Engine::Random::Range(0, kDraws) >= kWorkDraws) {
        role->FixRunState(false);
        // The upper bound is exclusive, hence the + 1 that lets 11 be drawn.
        StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(
            static_cast<float>(Engine::Random::Range(kMinRest, kMaxRest + 1)), [this] { PlayAnimation(); }));
        return;
    }
    role->SetWorkState([this] { PlayAnimation(); });
}

}  // namespace Brenlow::Game
