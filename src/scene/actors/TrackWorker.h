#pragma once

#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"
#include "scene/BaseRole.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/IPorterAble.h"
#include "scene/actors/WorkerOutWard.h"

namespace Brenlow::Game {

// What a porter on foot does; 6 to 11 are the moods of a bubble event.
enum class TrackWorkerDoType {
    Idle = 0,
    Run = 1,
    CarryRun = 2,
    CarryIdle = 3,
    PutDown = 4,
    PutUp = 5,
    Sleep = 6,
    daydream = 7,
    rest = 8,
    stuck = 9,
    thirsty = 10,
    whistle = 11,
};

// The porter on foot: walks between piles and yards, picks goods up, carries them and puts them down,
// with clips chosen by the goods it holds; a level label, a level-up flash and mood bubbles.
class TrackWorker : public BaseRole, public IPorterAble {
public:
    // Clips by goods: Log and Empty 0, Wood 1, Plank 2, Strip 3.
    static const std::array<std::string, 4> PUT_UP;
    static const std::array<std::string, 4> PUT_DOWN;
    static const std::array<std::string, 4> Carry_Run;
    static const std::array<std::string, 4> Carry_Idle;
    static const std::array<std::string, 4> OutWardSkin;
    static int LoadTypeIndex(LoadType type);
    int GetLoadTypeIndex() const { return LoadTypeIndex(m_LoadType); }

    std::string GetResName() const override { return "TrackWorker"; }
    void OnAwake() override;
    void OnDestroy() override;
    void SetSpeedRation(float speedRatio) override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;

    void SetLevelFlag(int lv) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;

    void OnRunStateChange() override;
    // True whenever the two points differ in x or in y.
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    // Left or straight up mirrors the body, right or straight down unmirrors it; calls back with true.
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    // Below 1 mirrors the body, otherwise unmirrors it.
    void FixOrientation(int orientation);

    // Stores the action and the goods, then plays the action's clip; a mood plays nothing and never calls
    // back.
    void SetWorkerDoType(TrackWorkerDoType doType, LoadType loadType, bool loop,
                         Quorvel::Delegate::OnCallback<> onCallback);
    // Plays the action looped with the goods held now, then walks a found path to the point and calls
    // back on arrival.
    void RunToPosition(TrackWorkerDoType doType, Engine::Vector3 worldPos,
                       Quorvel::Delegate::OnCallback<> onCallback);

    void SetAreaPorterIndex(int index) override { m_areaPorterIndex = index; }
    int GetAreaPorterIndex() const override { return m_areaPorterIndex; }

    int level() const { return m_Level; }
    void level(int value) { m_Level = value; }
    WorkerOutWard workerOutWard() const { return m_WorkerOutWard; }
    void workerOutWard(WorkerOutWard value) {
        m_WorkerOutWard = value;
        SetOutWard();
    }
    // Replays the body's current clip, looped, in the outfit's skin.
    void SetOutWard();

    TrackWorkerDoType doType() const { return m_WorkerDoType; }
    LoadType loadType() const { return m_LoadType; }
    Engine::SkeletonAnimation* body() const { return m_SkeletonAnimation.Get(); }
    Engine::SkeletonAnimation* moodSkeleton() const { return m_state_Animation.Get(); }
    Engine::SkeletonAnimation* GetBubbleSkeleton() const override { return moodSkeleton(); }
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }

    template <class V>
    void Fields(V& v) {
        WaypointWalker::Fields(v);
        v("m_state_Animation", m_state_Animation);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_LevelText", m_LevelText);
        v("m_WorkerOutWard", m_WorkerOutWard);
    }

private:
    void ApplyClipSpeed();
    void PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback);

    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    WorkerOutWard m_WorkerOutWard = WorkerOutWard::Default;
    TrackWorkerDoType m_WorkerDoType = TrackWorkerDoType::Idle;
    LoadType m_LoadType = LoadType::Empty;
    int m_areaPorterIndex = 0;

    // The owner keys of this object's clip callbacks, taken from its own address: a copy made from a
    // template must not share (and so drop) its original's callbacks.
    int BodyKey() const { return SkeletonUtil::OwnerKey(this); }
    int MoodKey() const { return SkeletonUtil::OwnerKey(&m_state_Animation); }
    int FlashKey() const { return SkeletonUtil::OwnerKey(&m_SkeletonAnimationLvUp); }

public:
    TrackWorker() = default;
};

}  // namespace Brenlow::Game
