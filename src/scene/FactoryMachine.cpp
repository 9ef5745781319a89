/*
 * Drives a machine's clips, sounds and effects by its look index, m_Level, and hands level, speed
 * and mood on to the two workers. Work and loading share one animation key; m_IsDoing, m_isPutDown
 * and m_callback record the step under way, so that SetLevelSkin can start it again on the
 * skeleton of a new look. Effects and the stuck bubble are keyed by their own skeletons. The
 * completion callbacks of work and loading capture the machine itself, which is why OnDestroy
 * unregisters the keys.
 */
#include "scene/FactoryMachine.h"

#include <algorithm>

#include "core/StringFormat.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "media/AudioManager.h"
#include "scene/AnimationCost.h"
#include "scene/BuildTimeDown.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/FactoryWorker.h"

namespace Brenlow::Game {

const std::array<std::string, 4> FactoryMachine::AnimationNameIdle{"idle_lv1", "idle_lv2", "idle_lv3",
                                                                   "idle_lv4"};
const std::array<std::string, 4> FactoryMachine::AnimationNameLv{"loading_lv1", "loading_lv2", "loading_lv3",
                                                                 "loading_lv4"};
const std::array<std::string, 4> FactoryMachine::AnimationNameCut{"start_lv1", "start_lv2", "start_lv3",
                                                                  "start_lv4"};

namespace {

// Accepts null, so optional parts and workers need no check where this is called.
void SetActive(Engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& name) {
    return name.empty() ? nullptr : Engine::AudioService::Get().LoadClip(name);
}

}  // namespace

// The clamp keeps the index from going negative, as callers cast it to size_t. There is no upper
// clamp: GetCurSkeleton checks its list, but the clip names are indexed directly, so a look must
// not exceed 4.
int FactoryMachine::GetAnimationIndex() const {
    return std::max(m_Level - 1, 0);
}

Engine::SkeletonAnimation* FactoryMachine::GetCurSkeleton() const {
    const auto i = static_cast<size_t>(GetAnimationIndex());
    return i < m_SkeletonAnimation.size() ? m_SkeletonAnimation[i].Get() : nullptr;
}

Engine::Vector3 FactoryMachine::GetTargetPos() const {
    const Engine::SkeletonAnimation* s = GetCurSkeleton();
    return s ? s->transform()->position() : transform()->position();
}

Engine::Transform* FactoryMachine::GetDialogTarget() const {
    return m_dialog_tf.Get();
}

Engine::AudioSource* FactoryMachine::audioSource() const {
    return m_AudioSource.Get();
}

// The key is made from the skeleton list, not from one skeleton, so it stays the same when the
// look changes.
int FactoryMachine::LookKey() const {
    return SkeletonUtil::OwnerKey(&m_SkeletonAnimation);
}

void FactoryMachine::StopWorkSound() {
    AudioManager::StopSound(m_AudioSource.Get());
}

void FactoryMachine::ShowIdleClip(bool loop) {
    Engine::SkeletonAnimation* s = GetCurSkeleton();
    if (!s) return;
    s->SetTimeScale(1.0f);
    // Set directly: the clip's end is not followed, and the callbacks of the key stay.
    if (s->state())
        s->state()->SetAnimation(0, AnimationNameIdle[static_cast<size_t>(GetAnimationIndex())], loop);
}

void FactoryMachine::FixWorkState(bool doing, bool isLoop, Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_Level < 1) return;
    m_IsDoing = doing;
    // Copied before the lambda below moves the callback away; SetLevelSkin needs it to start the
    // step again.
    m_callback = onCallback;
    if (!doing) {
        ShowIdleClip(isLoop);
        // Idle has no end to wait for, so the callback runs at once, ahead of the workers' idle
        // action.
        if (onCallback) onCallback();
        OnWentIdle(isLoop);
        return;
    }
    // With a limit of 3, looks 1 and 2 start the looping sound. Look 3 stops whatever still plays,
    // which may be the construction loop, as both use the same source.
    if (m_Level < WorkSoundLimit())
        AudioManager::PlaySound(m_AudioSource.Get(), workClip_, true);
    else
        StopWorkSound();
    Engine::SkeletonAnimation* s = GetCurSkeleton();
    // The two ratios multiply: 1.5 with a speed-up of 2 plays the clip three times as fast.
    if (s) s->SetTimeScale(m_speedRatio * GetSpeedUpRatio());
    const std::string& clip = AnimationNameCut[static_cast<size_t>(GetAnimationIndex())];
    SkeletonUtil::PlayAnimation(LookKey(), s, "", clip, isLoop, [this, onCallback = std::move(onCallback)] {
        // Sound and flag are settled before the callback, which may start the next step; doing it
        // afterwards would silence that step and clear its flag.
        StopWorkSound();
        m_IsDoing = false;
        if (onCallback) onCallback();
    });
    OnWorkStarted(isLoop);
}

void FactoryMachine::PutDownWood(Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_Level < 1) return;
    // SetSpeedRation rescales the skeleton only while this is set, so clearing it keeps the
    // loading clip at normal speed when the ratio changes.
    m_IsDoing = false;
    m_isPutDown = true;
    m_callback = onCallback;
    Engine::SkeletonAnimation* s = GetCurSkeleton();
    // Resets the scale a work clip may have left on the same skeleton.
    if (s) s->SetTimeScale(1.0f);
    const std::string& clip = AnimationNameLv[static_cast<size_t>(GetAnimationIndex())];
    SkeletonUtil::PlayAnimation(LookKey(), s, "", clip, false, [this, onCallback = std::move(onCallback)] {
        m_isPutDown = false;
        if (onCallback) onCallback();
    });
    OnPutDownStarted();
}

void FactoryMachine::FixBuildState(bool show, bool building, Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* effect = m_SkeletonAnimationBuinding.Get();
    SetActive(effect, show);
    if (!show) return;
    // The later call with building false ends the construction loop and brings the workers back; a
    // plain hide has already returned above.
    if (building)
        AudioManager::PlaySound(m_AudioSource.Get(), buildClip_, true);
    else
        StopWorkSound();
    SetActive(MobileWorker(), !building);
    SetActive(FixedWorker(), !building);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(effect), effect, "", building ? "yanwu" : "guang",
                                building, std::move(onCallback));
}

void FactoryMachine::FixTimeDownState(bool show, int64_t cur, int64_t count) {
    if (m_TimeDown) m_TimeDown->FixTimeDownState(show, cur, count);
}

void FactoryMachine::SetLevelFlag(int lv) {
    if (m_LevelText) m_LevelText->SetText(StringFormat::Format("{0}{1}", "LV", lv));
}

void FactoryMachine::SetLevelSkin(int look) {
    m_Level = look;
    Engine::Transform* shadows = m_shadowTf.Get();
    for (size_t i = 0; i < m_SkeletonAnimation.size(); ++i) {
        // Entry i belongs to look i + 1: look 2 shows entry 1, and look 0 shows none.
        const bool shown = look == static_cast<int>(i) + 1;
        SetActive(m_SkeletonAnimation[i].Get(), shown);
        // The shadow group may have fewer children than there are skeletons.
        if (shadows && static_cast<int>(i) < shadows->childCount())
            shadows->GetChild(static_cast<int>(i))->gameObject()->SetActive(shown);
    }
    SetActive(m_LevelText.Get(), look > 0);
    if (m_gameObject_lv0) m_gameObject_lv0->SetActive(look == 0);

    FactoryWorker* fixed = FixedWorker();
    FactoryWorker* mobile = MobileWorker();
    // Nobody works at an empty plot (a map may place a machine built that the save has not).
    SetActive(fixed, look > 0);
    SetActive(mobile, look > 0);
    if (look > 0) {
        if (fixed) fixed->SetRoleAnchor(FixedWorkerAnchor(look));
        const Engine::Vector3 at = GetTargetPos();
        // The mobile worker is moved to the work point only during work or while its level is
        // still 0; otherwise it may be on its way with a load and keeps its place. The test reads
        // its level before the new look is handed over below.
        if (mobile && (m_IsDoing || mobile->level() == 0)) mobile->transform()->SetPosition(at);
        if (fixed) fixed->transform()->SetPosition(at);
    }
    if (fixed) fixed->level(look);
    if (mobile) mobile->level(look);

    // The step starts again because its clip was playing on the skeleton of the old look. The
    // stored callback is passed by value, so the call can assign m_callback anew without losing
    // it.
    if (m_isPutDown) {
        PutDownWood(m_callback);
    } else if (m_IsDoing) {
        FixWorkState(true, false, m_callback);
    } else if (look > 0) {
        ShowIdleClip(false);
        OnWentIdle(false);
    }
}

void FactoryMachine::UpgradeLevelSkin(int look, bool anim) {
    // An unchanged look returns here, so a running step is not started again and no level-up light
    // plays.
    if (look == m_Level) return;
    m_Level = look;
    SetLevelSkin(look);
    if (anim) ShowLvUpAnimation({});
}

void FactoryMachine::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* effect = m_SkeletonAnimationLvUp.Get();
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    // The effect may be gone when the clip ends; the reference then yields null, which SetActive
    // accepts.
    Engine::Ref<Engine::SkeletonAnimation> ref(effect);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(effect), effect, "", "light", false,
                                [ref, onCallback = std::move(onCallback)] {
                                    SetActive(ref.Get(), false);
                                    if (onCallback) onCallback();
                                });
}

Engine::Vector3 FactoryMachine::GetBubblePosition() const {
    const Engine::SkeletonAnimation* bubble = GetBubbleSkeleton();
    return bubble ? bubble->transform()->position() : transform()->position();
}

// A bubble under a hidden parent does not count as shown. The machine's own comes first, then the
// fixed worker's, then the mobile one's; with none shown the machine's own is returned even though
// hidden.
Engine::SkeletonAnimation* FactoryMachine::GetBubbleSkeleton() const {
    auto shown = [](const Engine::SkeletonAnimation* s) { return s && s->gameObject()->activeInHierarchy(); };
    if (shown(m_state_Animation.Get())) return m_state_Animation.Get();
    for (const FactoryWorker* w : {FixedWorker(), MobileWorker()})
        if (w && shown(w->GetBubbleSkeleton())) return w->GetBubbleSkeleton();
    return m_state_Animation.Get();
}

void FactoryMachine::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                                    Quorvel::Delegate::OnCallback<> onCallback) {
    StopWorkSound();
    if (bubbleState != BubbleEvent::stuck) {
        if (FactoryWorker* w = FixedWorker()) w->SetBubbleState(bubbleState, state, loop, onCallback);
        if (FactoryWorker* w = MobileWorker()) w->SetBubbleState(bubbleState, state, loop, onCallback);
        return;
    }
    Engine::SkeletonAnimation* bubble = m_state_Animation.Get();
    SetActive(bubble, true);
    // State 2 is the closing clip: the workers calm down as it starts, while the bubble is hidden
    // only when it completes.
    SetWorkersStuck(state != 2);
    const std::string clip = AnimationCost::GetStateAnimation(AnimationCost::BubbleState,
                                                              static_cast<int>(BubbleEvent::stuck), state);
    Engine::Ref<Engine::SkeletonAnimation> ref(bubble);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(bubble), bubble, "", clip, loop,
                                [ref, state, onCallback = std::move(onCallback)] {
                                    if (state == 2) SetActive(ref.Get(), false);
                                    if (onCallback) onCallback();
                                });
}

void FactoryMachine::SetSpeedRation(float ratio) {
    m_speedRatio = ratio;
    if (FactoryWorker* w = FixedWorker()) w->SetSpeedRation(ratio);
    if (FactoryWorker* w = MobileWorker()) w->SetSpeedRation(ratio);
    // Idle and loading clips stay at scale 1; only a running work clip takes the new speed at
    // once.
    if (m_IsDoing)
        if (Engine::SkeletonAnimation* s = GetCurSkeleton())
            s->SetTimeScale(m_speedRatio * GetSpeedUpRatio());
}

void FactoryMachine::RefreshSpeed() {
    // Setting the same ratio again makes a running work clip pick up the current
    // GetSpeedUpRatio().
    SetSpeedRation(m_speedRatio);
    if (FactoryWorker* w = FixedWorker()) w->RefreshSpeed();
    if (FactoryWorker* w = MobileWorker()) w->RefreshSpeed();
}

// A running clip keeps its time scale here; SetSpeedRation or RefreshSpeed works it out anew.
void FactoryMachine::SetAloneSpeedRatio(float ratio) {
    m_aloneSpeedRatio = ratio;
    if (FactoryWorker* w = FixedWorker()) w->SetAloneSpeedRatio(ratio);
    if (FactoryWorker* w = MobileWorker()) w->SetAloneSpeedRatio(ratio);
}

void FactoryMachine::SetSkinSpeedRatio(float ratio) {
    m_skinSpeedRatio = ratio;
    if (FactoryWorker* w = FixedWorker()) w->SetSkinSpeedRatio(ratio);
    if (FactoryWorker* w = MobileWorker()) w->SetSkinSpeedRatio(ratio);
}

void FactoryMachine::OnAwake() {
    // The workers take the machine's key here, so it has to be set before awake.
    if (FactoryWorker* w = FixedWorker()) w->areaId = m_key;
    if (FactoryWorker* w = MobileWorker()) w->areaId = m_key;
    AddClickTouch();
    workClip_ = LoadClip(m_audio_work);
    buildClip_ = LoadClip(m_audio_build);
}

void FactoryMachine::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    // The cast drops the fraction: a ratio of 5 gives size 19, and so does 5.3, from 19.6.
    if (m_LevelText) m_LevelText->SetResizeTextMaxSize(static_cast<int>(2.0f * orthographicRatio + 9.0f));
}

void FactoryMachine::OnSoundChange(bool open) {
    // Closing the sound only sets the volume to 0 and stops no clip, so a loop is heard again once
    // sound opens. A camera ratio of 2 and a distance ratio of 0.5 give 0.4.
    if (m_AudioSource)
        m_AudioSource->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void FactoryMachine::OnVolumeRatioChange() {
    // Goes through the same switch, so a ratio change while sound is off leaves the volume at 0.
    OnSoundChange(AudioManager::IsPlayMusic());
}

void FactoryMachine::OnDestroy() {
    // Done before the base teardown, so that no completion callback can reach a destroyed machine.
    SkeletonUtil::UnRegisterAll(LookKey());
    for (const auto* s :
         {m_state_Animation.Get(), m_SkeletonAnimationBuinding.Get(), m_SkeletonAnimationLvUp.Get()})
        if (s) SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(s));
    BaseMachine::OnDestroy();
}

}  // namespace Brenlow::Game
