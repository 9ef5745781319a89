#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"
#include "scene/actors/CarDirection.h"
#include "scene/actors/FacingCar.h"
#include "scene/actors/IPorterAble.h"

namespace Brenlow::Game {

// What the two porter vehicles (log truck and forklift) share beyond driving in four facings: the level
// label, the level-up flash and the mood bubbles.
class PorterCar : public FacingCar, public IPorterAble {
public:
    void OnAwake() override;
    void OnDestroy() override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;

    void SetLevelFlag(int lv) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;

    // Drives a found path to the point; Running until arrival, then Idle, then the callback.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);

    void SetAreaPorterIndex(int index) override { m_areaPorterIndex = index; }
    int GetAreaPorterIndex() const override { return m_areaPorterIndex; }

    CarDoType doType() const { return m_doType; }
    Engine::SkeletonAnimation* moodSkeleton() const { return m_state_Animation.Get(); }
    Engine::SkeletonAnimation* GetBubbleSkeleton() const override { return moodSkeleton(); }
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }

    template <class V>
    void Fields(V& v) {
        FacingCar::Fields(v);
        v("m_state_Animation", m_state_Animation);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_LevelText", m_LevelText);
    }

protected:
    PorterCar() = default;

    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    CarDoType m_doType = CarDoType::Idle;
    int m_areaPorterIndex = 0;

    // The owner keys of this object's clip callbacks, taken from its own address: a copy made from a
    // template must not share (and so drop) its original's callbacks.
    int MoodKey() const { return SkeletonUtil::OwnerKey(&m_state_Animation); }
    int FlashKey() const { return SkeletonUtil::OwnerKey(&m_SkeletonAnimationLvUp); }
};

}  // namespace Brenlow::Game
