/*
 * Moves a strolling figure and keeps its clip, clip speed and facing in step with the walk. The
 * base speed times the ratio gives the movement speed, while the clip's time scale depends on the
 * base speed alone. Body clips share one owner key taken from the transform, so OnDestroy can
 * release their callbacks together.
 */
#include "scene/actors/StrollManager.h"

#include "engine/core/Transform.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/Facing.h"

namespace Brenlow::Game {

void StrollManager::OnAwake() {
    BaseRole::OnAwake();
    if (IsTappable()) m_Customize_Event = true;
    // FixOrientation writes the whole scale back from this copy, so it must hold the figure's own
    // y and z first.
    m_Scale = transform()->localScale();
    // Must precede SetSpeedRation, which multiplies by it: a ratio of 1 gives a speed of 7.
    m_baseSpeed = BaseSpeed;
    SetSpeedRation(m_speedRatio);
}

void StrollManager::OnDestroy() {
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    BaseRole::OnDestroy();
}

void StrollManager::FixTimeScale() {
    if (Engine::SkeletonAnimation* b = m_SkeletonAnimation.Get())
        b->SetTimeScale(IsRunning() ? m_baseSpeed / 10.0f : 1.0f);
}

void StrollManager::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    m_speed = m_baseSpeed * speedRatio * GetSpeedUpRatio();
    FixTimeScale();
}

void StrollManager::ResetSpeed() {
    m_baseSpeed = BaseSpeed;
    SetSpeedRation(m_speedRatio);
}

void StrollManager::FixRunState(bool running) {
    Engine::SkeletonAnimation* b = m_SkeletonAnimation.Get();
    // Uses the argument, not IsRunning(), because RunToPosition calls this before the move begins.
    if (b) b->SetTimeScale(running ? m_baseSpeed / 10.0f : 1.0f);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), b, "", running ? "zou" : "idle", true,
                                {});
}

void StrollManager::SetWorkState(Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* b = m_SkeletonAnimation.Get();
    if (!b) {
        if (onCallback) onCallback();
        return;
    }
    b->SetTimeScale(1.0f);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), b, "", "idle2", false,
                                std::move(onCallback));
}

void StrollManager::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    FixRunState(true);
    MoveToTarget(worldPos, [this, onCallback = std::move(onCallback)] {
        // Standing comes first, so a clip started by the callback is not replaced by "idle".
        FixRunState(false);
        if (onCallback) onCallback();
    });
}

void StrollManager::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    FixTimeScale();
}

bool StrollManager::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    return curPos.x != dstPos.x || curPos.y != dstPos.y;
}

void StrollManager::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    BaseRole::FixOrientation(dstPos, {});
    // A zero sign keeps the last facing.
    if (const int facing = FacingSign(transform()->position(), dstPos))
        m_Scale.x = static_cast<float>(facing);
    transform()->SetLocalScale(m_Scale);
    if (onCallback) onCallback(true);
}

}  // namespace Brenlow::Game
