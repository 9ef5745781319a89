#pragma once

#include <array>
#include <string>

#include "core/OrderedMap.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "scene/BaseRole.h"
#include "scene/actors/WorkerOutWard.h"

namespace Brenlow::Game {

// The character parts the two machine workers share (the cutting and the peeling worker): the body,
// the path skeleton that plays the body's clips again, the mood bubble, the sorting anchor, facing,
// speed, and the remembered action that a level change plays again with the clips of the new level.
// Actions are the families' own enums, kept here as their integer values; both families number them
// alike: 0 idle to 6 work, 7 to 12 the six moods in bubble order, 13 angry.
class FactoryWorker : public BaseRole {
public:
    static constexpr int IdleAction = 0;
    static constexpr int WorkAction = 6;
    static constexpr int FirstMoodAction = 7;  // Sleep; then daydream, rest, stuck, thirsty, whistle
    static constexpr int AngryAction = 13;

    int level() const { return m_Level; }
    // Stores the level and plays the remembered action again with that level's clips.
    void level(int value);
    bool IsFixedPos() const { return m_IsFixedPos; }
    int DoType() const { return m_WorkerDoType; }
    bool Loop() const { return m_Loop; }

    // The clip on the body, and on the path skeleton too when asked (without a callback there).
    void SetRoleAnimation(const std::string& animationName, bool playPath, bool loop,
                          Quorvel::Delegate::OnCallback<> onCallback);
    void SetAnimationTimeScale(float timeScale);
    void SetSortLayer(int layer);
    // Moves the sorting anchor while the picture stays where it is.
    void SetRoleAnchor(Engine::Vector2 localPos);
    // 1 or more faces right, anything below mirrors the body.
    void FixOrientation(int orientation);

    WorkerOutWard workerOutWard() const { return m_WorkerOutWard; }
    void workerOutWard(WorkerOutWard value);

    // Entry L (1 to 4) of a four-level clip list; empty outside.
    static std::string LevelClip(const std::array<std::string, 4>& list, int level);
    // The body clip of a mood in a bubble phase: the mobile worker's, and the fixed worker's at its
    // machine with its rest and sleep lists.
    static std::string MobileMoodClip(int moodAction, int state);
    static std::string FixedMoodClip(int moodAction, int state, const std::array<std::string, 4>& rest,
                                     const std::array<std::string, 4>& sleep, int level);

    void SetSpeedRation(float speedRatio) override;
    Engine::Vector3 GetBubblePosition() const override;
    Engine::SkeletonAnimation* GetBubbleSkeleton() const override { return m_state_Animation.Get(); }
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;
    void OnRunStateChange() override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_state_Animation", m_state_Animation);
        v("m_PathAnimation", m_PathAnimation);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_sortGroup", m_sortGroup);
        v("m_WorkerOutWard", m_WorkerOutWard);
        v("m_IsFixedPos", m_IsFixedPos);
    }

protected:
    // Plays the remembered action again (the family's SetWorkerDoType with what it stored).
    virtual void ReapplyAction() = 0;
    // The body's clip for a mood action in a bubble phase; empty for none.
    virtual std::string MoodClip(int moodAction, int state) const = 0;
    virtual float BaseMoveSpeed() const = 0;
    // The mood-bubble index of each mood action.
    virtual const OrderedMap<int, int>& MoodTable() const = 0;
    // Whether the outfit replay keeps the current clip's loop flag (else it loops).
    virtual bool OutWardKeepsLoop() const = 0;

    // Stores what a family's action set; the time scale goes back to 1.
    void Remember(int action, bool loop, Quorvel::Delegate::OnCallback<> onCallback);
    static int BodyKey(const Engine::SkeletonAnimation* skeleton);

    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_PathAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::SortingGroup> m_sortGroup;
    WorkerOutWard m_WorkerOutWard = WorkerOutWard::Default;
    int m_WorkerDoType = IdleAction;
    bool m_IsFixedPos = false;
    Quorvel::Delegate::OnCallback<> m_Callback;
    bool m_Loop = false;
};

}  // namespace Brenlow::Game
