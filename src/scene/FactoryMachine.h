#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "scene/BaseMachine.h"
#include "scene/BuildTimeDown.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace Brenlow::Game {

class FactoryWorker;

// What the peeling machine and the two saws share: four level looks (a skeleton and a shadow each, the
// empty plot at look 0), the idle, loading and work clips of the look, the construction and level-up
// effects, the stuck bubble, the work and construction sounds, the level label and the countdown, and
// the two workers it owns (the fixed one at the machine, the mobile one that carries).
//
// The look index selects the clips as entry look - 1 (entry 0 at look 0). A look change during a load
// or a work clip plays that clip again with the new look, so its step still ends exactly once.
class FactoryMachine : public BaseMachine {
public:
    static const std::array<std::string, 4> AnimationNameIdle;
    static const std::array<std::string, 4> AnimationNameLv;   // a log is put in
    static const std::array<std::string, 4> AnimationNameCut;  // the work clip

    // The skeleton of the current look (none outside the list); its position is the work point.
    Engine::SkeletonAnimation* GetCurSkeleton() const;
    Engine::Vector3 GetTargetPos() const;
    int GetAnimationIndex() const;
    Engine::Transform* GetDialogTarget() const;
    bool IsDoing() const { return m_IsDoing; }
    bool IsPutDown() const { return m_isPutDown; }
    Engine::AudioSource* audioSource() const;

    // Nothing below look 1 (the callback never runs). The work clip once or looping, with the work sound
    // below the machine's sound limit, until it completes; or the idle clip, calling back at once.
    void FixWorkState(bool doing, bool isLoop, Quorvel::Delegate::OnCallback<> onCallback) override;
    // The loading clip once, then the callback; nothing below look 1.
    void PutDownWood(Quorvel::Delegate::OnCallback<> onCallback);
    // Shown: the construction smoke (looping, with the construction sound, workers hidden) or the
    // finishing glow (once, then the callback). Hidden: only hidden; the callback never runs.
    void FixBuildState(bool show, bool building, Quorvel::Delegate::OnCallback<> onCallback) override;
    void FixTimeDownState(bool show, int64_t cur, int64_t count) override;

    void SetLevelFlag(int lv) override;
    void SetLevelSkin(int look) override;
    void UpgradeLevelSkin(int look, bool anim) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    // The bubble shown: the machine's own for a stuck machine, a worker's mood for the other kinds.
    Engine::SkeletonAnimation* GetBubbleSkeleton() const override;
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;

    void SetSpeedRation(float ratio) override;
    void RefreshSpeed() override;
    void SetAloneSpeedRatio(float ratio) override;
    void SetSkinSpeedRatio(float ratio) override;
    void OnAwake() override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;
    void OnDestroy() override;

    virtual FactoryWorker* FixedWorker() const = 0;
    virtual FactoryWorker* MobileWorker() const = 0;

    template <class V>
    void Fields(V& v) {
        BaseMachine::Fields(v);
        v("m_AudioSource", m_AudioSource);
        v("m_audio_work", m_audio_work);
        v("m_audio_build", m_audio_build);
        v("m_TimeDown", m_TimeDown);
        v("m_gameObject_lv0", m_gameObject_lv0);
        v("m_dialog_tf", m_dialog_tf);
        v("m_shadowTf", m_shadowTf);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_state_Animation", m_state_Animation);
        v("m_SkeletonAnimationBuinding", m_SkeletonAnimationBuinding);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_LevelText", m_LevelText);
    }

protected:
    // The twin values and family hooks.
    // The work sound plays while the look index is below this.
    virtual int WorkSoundLimit() const = 0;
    // The fixed worker's sorting anchor at a look.
    virtual Engine::Vector2 FixedWorkerAnchor(int look) const = 0;
    // Told after the work clip started, after the machine went idle and after the loading clip started.
    virtual void OnWorkStarted(bool /*isLoop*/) {}
    virtual void OnWentIdle(bool /*isLoop*/) {}
    virtual void OnPutDownStarted() {}
    // The workers' faces while the stuck bubble shows (angry) and after it ended.
    virtual void SetWorkersStuck(bool angry) = 0;

    int LookKey() const;
    void ShowIdleClip(bool loop);
    void StopWorkSound();

    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::string m_audio_work;   // a sound name ("Audio/cutting_work")
    std::string m_audio_build;  // a sound name ("Audio/machine_build")
    Engine::Ref<BuildTimeDown> m_TimeDown;
    Engine::Ref<Engine::GameObject> m_gameObject_lv0;
    Engine::Ref<Engine::Transform> m_dialog_tf;
    Engine::Ref<Engine::Transform> m_shadowTf;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationBuinding;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    bool m_IsDoing = false;
    bool m_isPutDown = false;
    Quorvel::Delegate::OnCallback<> m_callback;

private:
    std::shared_ptr<Engine::AudioClip> workClip_;
    std::shared_ptr<Engine::AudioClip> buildClip_;
};

}  // namespace Brenlow::Game
