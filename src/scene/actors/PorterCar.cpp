/*
 * Joins a driving car to the label, flash and mood helpers of PorterLooks. The shared state is
 * m_doType: RunToPosition sets it to Running and back to Idle, and SetBubbleState replaces it with
 * a mood. Mood and flash clips run under separate owner keys, which OnDestroy releases before the
 * base class is torn down.
 */
#include "scene/actors/PorterCar.h"

#include "engine/core/Transform.h"
#include "media/AudioManager.h"
#include "scene/AnimationCost.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

void PorterCar::OnAwake() {
    FacingCar::OnAwake();
    m_Customize_Event = true;
}

void PorterCar::OnDestroy() {
    SkeletonUtil::UnRegisterAll(MoodKey());
    SkeletonUtil::UnRegisterAll(FlashKey());
    FacingCar::OnDestroy();
}

void PorterCar::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    PorterLooks::FitLevelLabel(levelText(), orthographicRatio);
}

void PorterCar::SetLevelFlag(int lv) {
    PorterLooks::SetLevelFlag(levelText(), lv);
}

void PorterCar::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    PorterLooks::ShowLvUp(FlashKey(), m_SkeletonAnimationLvUp.Get(), std::move(onCallback));
}

Engine::Vector3 PorterCar::GetBubblePosition() const {
    return PorterLooks::BubblePosition(moodSkeleton(), transform()->position());
}

void PorterCar::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                               Quorvel::Delegate::OnCallback<> onCallback) {
    const int kind = static_cast<int>(bubbleState);
    // Kinds 0 to 5 become types 2 to 7, so kind 3 is stored as 5. Any other kind keeps the type
    // held now.
    if (kind >= 0 && kind <= 5) m_doType = static_cast<CarDoType>(kind + 2);
    // A mood silences the engine until the next drive.
    if (Engine::AudioSource* s = engineSound()) AudioManager::StopSound(s);
    // Leaving here drops onCallback without running it.
    if (m_doType == CarDoType::Idle || m_doType == CarDoType::Running) return;
    const std::string clip =
        AnimationCost::GetStateAnimation(AnimationCost::ForkliftState, static_cast<int>(m_doType), state);
    PorterLooks::PlayMood(MoodKey(), moodSkeleton(), clip, state, loop, std::move(onCallback));
}

void PorterCar::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    m_doType = CarDoType::Running;
    MoveToTarget(worldPos, [this, onCallback = std::move(onCallback)] {
        // Set before the callback, so a callback that starts another drive or a mood is not
        // overwritten.
        m_doType = CarDoType::Idle;
        if (onCallback) onCallback();
    });
}

}  // namespace Brenlow::Game
