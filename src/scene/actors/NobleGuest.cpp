/*
 * Shows one of two skeletons for a visitor, walks it at a randomly drawn speed and plays its money
 * clip several times in a row. m_baseSpeed drives both the travel speed and the pace of the
 * walking clip. Clips go to the skeleton that m_NobleType selects, so the type has to be set
 * before one is played. Their handlers share a key made from the transform, which OnDestroy
 * clears.
 */
#include "scene/actors/NobleGuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

void NobleGuest::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
    // FixOrientation overwrites the horizontal scale but takes y and z from this copy.
    m_Scale = transform()->localScale();
    ResetSpeed();
}

void NobleGuest::OnDestroy() {
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    BaseRole::OnDestroy();
}

void NobleGuest::SetNobleGuestType(NobleType type) {
    m_NobleType = type;
    const auto active = static_cast<size_t>(GetAnimationIndex());
    for (size_t i = 0; i < m_SkeletonAnimation.size(); ++i)
        if (Engine::SkeletonAnimation* s = m_SkeletonAnimation[i].Get())
            s->gameObject()->SetActive(i == active);
}

Engine::SkeletonAnimation* NobleGuest::ActiveSkeleton() const {
    const auto index = static_cast<size_t>(GetAnimationIndex());
    // Null when the list has no entry for the look; callers test for it.
    return index < m_SkeletonAnimation.size() ? m_SkeletonAnimation[index].Get() : nullptr;
}

void NobleGuest::ResetSpeed() {
    m_baseSpeed = Engine::Random::Range(7.0f, 12.0f);
    SetSpeedRation(m_speedRatio);
}

float NobleGuest::AnimationSpeed() const {
    // A base speed of 10 without boost gives normal pace, and 12 gives 1.2. m_speedRatio is left
    // out, so it changes the travel speed but not the clip.
    return IsRunning() ? m_baseSpeed * GetSpeedUpRatio() / 10.0f : 1.0f;
}

void NobleGuest::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    m_speed = m_baseSpeed * speedRatio * GetSpeedUpRatio();
    if (Engine::SkeletonAnimation* body = ActiveSkeleton()) body->SetTimeScale(AnimationSpeed());
}

void NobleGuest::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    if (Engine::SkeletonAnimation* body = ActiveSkeleton()) body->SetTimeScale(AnimationSpeed());
}

void NobleGuest::RunToPosition(float x, float y, float z, Quorvel::Delegate::OnCallback<> callback) {
    FixRunState(true);
    MoveToTarget(Engine::Vector3{x, y, z}, std::move(callback));
}

void NobleGuest::FixRunState(bool running) {
    Engine::SkeletonAnimation* body = ActiveSkeleton();
    if (!body) return;
    // Goes by the argument rather than IsRunning(), since RunToPosition calls this before the move
    // begins.
    body->SetTimeScale(running ? m_baseSpeed * GetSpeedUpRatio() / 10.0f : 1.0f);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), body, {}, running ? "zou" : "idle", true,
                                {});
}

void NobleGuest::ShowCash(Quorvel::Delegate::OnCallback<> callback) {
    PlayCash(CashPlays, std::move(callback));
}

// Each finished clip calls this again with one less: 3, 2, 1, then 0 runs the callback. A missing
// skeleton ends the series early but still calls back.
void NobleGuest::PlayCash(int left, Quorvel::Delegate::OnCallback<> callback) {
    if (left <= 0) {
        if (callback) callback();
        return;
    }
    Engine::SkeletonAnimation* body = ActiveSkeleton();
    if (!body) {
        if (callback) callback();
        return;
    }
    Engine::Ref<NobleGuest> self(this);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), body, {}, "saqian", false,
                                [self, left, callback = std::move(callback)] {
                                    // If the visitor is gone when the clip ends, the series stops
                                    // without calling back.
                                    if (self) self->PlayCash(left - 1, callback);
                                });
}

void NobleGuest::FixOrientation(int orientation) {
    transform()->SetLocalScale({orientation < 1 ? -1.0f : 1.0f, m_Scale.y, m_Scale.z});
}

bool NobleGuest::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    return Differs(curPos, dstPos);
}

void NobleGuest::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    // The base gets an empty callback so that the caller's runs just once, below.
    BaseRole::FixOrientation(dstPos, {});
    // A result of 0 keeps the present facing. The flip is immediate, so the callback need not wait
    // for a clip.
    if (const int facing = FacingToward(transform()->position(), dstPos)) FixOrientation(facing);
    if (onCallback) onCallback(true);
}

}  // namespace Brenlow::Game
