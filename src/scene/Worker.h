#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"
#include "scene/BaseRole.h"
#include "scene/actors/WorkerOutWard.h"

namespace Brenlow::Game {

// What a field worker does; 4 to 9 are the moods of bubble events.
enum class WorkerDoType {
    Default = 0,
    Shovel = 1,
    Watering = 2,
    Felling = 3,
    Sleep = 4,
    daydream = 5,
    rest = 6,
    stuck = 7,
    thirsty = 8,
    whistle = 9,
};
enum class WorkerType { Lumber = 0, Planter = 1 };

// A lumberjack or planter of the forest: walks, shovels, waters and fells with the tool of its level
// (1 and 2 axes, 3 and 4 chainsaws), wears its hut's level on a badge and shows the moods of bubble
// events over its head. The presenter registers it by its saved worker id.
//
//   worker->level(2);                                          // replays the stored action with an axe
//   worker->RunToPosition(tree->GetLumberPos(), WorkerDoType::Felling, [=] { ... });
//   worker->SetWorkerDoType(WorkerDoType::Felling, false, false, [=] { ... });   // one swing
class Worker : public BaseRole {
public:
    static const std::array<std::string, 4> OutWardSkin;

    WorkerType workerType = WorkerType::Lumber;

    std::string GetResName() const override { return "Worker"; }

    int level() const { return m_Level; }
    // Stores the tool level, then repeats the last SetWorkerDoType with its arguments.
    void level(int value);
    WorkerOutWard workerOutWard() const { return m_WorkerOutWard; }
    void workerOutWard(WorkerOutWard value);
    WorkerDoType workerDoType() const { return m_WorkerDoType; }

    // Plays the walking or working clip of the action (nothing while the tool level is 0); a felling
    // swing also plays its sound. The callback runs at each end of the clip.
    void SetWorkerDoType(WorkerDoType action, bool isRun, bool loop,
                         Quorvel::Delegate::OnCallback<> callback);
    // Walks a found path to the world point with the action's walking clip.
    void RunToPosition(Engine::Vector3 worldPos, WorkerDoType action,
                       Quorvel::Delegate::OnCallback<> onCallback);
    // Replays the body's clip, looping, in the outfit's skin.
    void SetOutWard();
    float GetTimeScale() const;
    // Faces left for an orientation below 1, right otherwise.
    void FixOrientation(int orientation);

    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void SetSpeedRation(float speedRatio) override;
    void OnRunStateChange() override;
    void SetLevelFlag(int lv) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    // Shows a mood: phase 0 its start, 2 its end, any other its loop.
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;
    void OnAwake() override;
    void OnDestroy() override;
    // Stands in front of what lies above it on the map and behind what lies below.
    void LateUpdate() override;

    Engine::SkeletonAnimation* body() const { return m_SkeletonAnimation.Get(); }
    Engine::SkeletonAnimation* moodSkeleton() const { return m_state_Animation.Get(); }
    Engine::SkeletonAnimation* GetBubbleSkeleton() const override { return moodSkeleton(); }
    Engine::SkeletonAnimation* levelUpSkeleton() const { return m_SkeletonAnimationLvUp.Get(); }
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }
    Engine::AudioSource* audioSource() const { return m_AudioSource.Get(); }

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_state_Animation", m_state_Animation);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_LevelText", m_LevelText);
        v("m_AudioSource", m_AudioSource);
        v("m_harvest_axe1_on", m_axeClipName);
        v("m_harvest_chainsaw_on", m_chainsawClipName);
        v("m_WorkerOutWard", m_WorkerOutWard);
    }

private:
    // Plays a body clip keyed by the worker's transform.
    void PlayBody(const std::string& skin, const std::string& clip, bool loop,
                  Quorvel::Delegate::OnCallback<> cb);
    void PlayFellingSound();

    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::string m_axeClipName;
    std::string m_chainsawClipName;
    std::shared_ptr<Engine::AudioClip> m_harvest_axe1_on;
    std::shared_ptr<Engine::AudioClip> m_harvest_chainsaw_on;
    WorkerOutWard m_WorkerOutWard = WorkerOutWard::Default;
    WorkerDoType m_WorkerDoType = WorkerDoType::Default;
    bool m_isRun = false;
    bool m_Loop = false;
    Quorvel::Delegate::OnCallback<> m_Callback;
    std::string m_bodyClip = "idle";
};

}  // namespace Brenlow::Game
