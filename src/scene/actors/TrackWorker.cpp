/*
 * Plays a walking porter's body clips, mood bubbles and level-up flash, and mirrors the body to
 * face its goal. SetWorkerDoType stores the action and load and picks the body clip from them;
 * SetBubbleState stores a mood in the same action field and plays a bubble, often with a matching
 * body clip. RunToPosition goes through SetWorkerDoType before it starts the move. The speed ratio
 * drives both the movement and the walking clip, so the steps keep pace with the ground covered.
 */
#include "scene/actors/TrackWorker.h"

#include <cmath>

#include "config/GameConfig.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Transform.h"
#include "scene/AnimationCost.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

// The pick-up, put-down and carrying tables share the index from LoadTypeIndex, so their order
// must stay the same: Wood is 1 and lifts with "banqi1". OutWardSkin is indexed by the outfit
// instead.
const std::array<std::string, 4> TrackWorker::PUT_UP{"banqi", "banqi1", "banqi2", "banqi3"};
const std::array<std::string, 4> TrackWorker::PUT_DOWN{"fangxia", "fangxia1", "fangxia2", "fangxia3"};
const std::array<std::string, 4> TrackWorker::Carry_Run{"zou_banyun", "zou_banyun1", "zou_banyun2",
                                                        "zou_banyun3"};
const std::array<std::string, 4> TrackWorker::Carry_Idle{"idle_banyun", "idle_banyun1", "idle_banyun2",
                                                         "idle_banyun3"};
const std::array<std::string, 4> TrackWorker::OutWardSkin{"0", "1", "2", "3"};

namespace {

// A range test, which relies on the moods staying consecutive in the enum, from Sleep to whistle.
bool IsMood(TrackWorkerDoType t) {
    return static_cast<int>(t) >= static_cast<int>(TrackWorkerDoType::Sleep) &&
           static_cast<int>(t) <= static_cast<int>(TrackWorkerDoType::whistle);
}

}  // namespace

// The result must stay within 0 to 3, since SetWorkerDoType indexes the clip tables with it
// unchecked. Goods without a case of their own use the plain clips at 0.
int TrackWorker::LoadTypeIndex(LoadType type) {
    switch (type) {
        case LoadType::Wood:
            return 1;
        case LoadType::Plank:
            return 2;
        case LoadType::Strip:
            return 3;
        default:
            return 0;
    }
}

void TrackWorker::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
}

void TrackWorker::OnDestroy() {
    // Body, mood and flash each have a key of their own, so all three must be released.
    SkeletonUtil::UnRegisterAll(BodyKey());
    SkeletonUtil::UnRegisterAll(MoodKey());
    SkeletonUtil::UnRegisterAll(FlashKey());
    BaseRole::OnDestroy();
}

void TrackWorker::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    // With a ratio of 1.5 and a boost of 2 the porter moves at three times the base speed, and
    // ApplyClipSpeed gives the running clip a time scale of 3.
    SetSpeed(GameConfig::TRACK_BASE_SPEED * speedRatio * GetSpeedUpRatio());
    ApplyClipSpeed();
}

void TrackWorker::ApplyClipSpeed() {
    if (Engine::SkeletonAnimation* b = body())
        b->SetTimeScale(IsRunning() ? m_speedRatio * GetSpeedUpRatio() : 1.0f);
}

void TrackWorker::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    // The time scale differs between running and standing, so it is worked out again at each
    // change.
    ApplyClipSpeed();
}

void TrackWorker::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    PorterLooks::FitLevelLabel(levelText(), orthographicRatio);
}

void TrackWorker::SetLevelFlag(int lv) {
    PorterLooks::SetLevelFlag(levelText(), lv);
}

void TrackWorker::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    PorterLooks::ShowLvUp(FlashKey(), m_SkeletonAnimationLvUp.Get(), std::move(onCallback));
}

Engine::Vector3 TrackWorker::GetBubblePosition() const {
    return PorterLooks::BubblePosition(moodSkeleton(), transform()->position());
}

void TrackWorker::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                                 Quorvel::Delegate::OnCallback<> onCallback) {
    const int kind = static_cast<int>(bubbleState);
    // Kinds 0 to 5 become actions 6 to 11, so kind 2 is stored as 8, rest. Another kind keeps the
    // current action, which goes on only if it is already a mood; otherwise the method returns
    // without calling back.
    if (kind >= 0 && kind <= 5) m_WorkerDoType = static_cast<TrackWorkerDoType>(kind + 6);
    if (!IsMood(m_WorkerDoType)) return;
    const std::string clip = AnimationCost::GetStateAnimation(AnimationCost::TrackWorkerState,
                                                              static_cast<int>(m_WorkerDoType), state);
    // The callback belongs to the bubble clip. The body clip below gets none, so the callback is
    // not run a second time.
    PorterLooks::PlayMood(MoodKey(), moodSkeleton(), clip, state, loop, std::move(onCallback));

    std::string bodyClip;
    switch (m_WorkerDoType) {
        case TrackWorkerDoType::daydream:
        // These two moods leave the body's clip and time scale untouched.
        case TrackWorkerDoType::whistle:
            break;
        case TrackWorkerDoType::Sleep:
            // State 2 is the end phase, in which the body returns to standing: Sleep plays
            // "bq_sleep" in states 0 and 1, then "idle".
            bodyClip = state == 2 ? "idle" : "bq_sleep";
            break;
        case TrackWorkerDoType::rest:
            bodyClip = state == 2 ? "idle" : "bq_lazy";
            break;
        case TrackWorkerDoType::thirsty:
            bodyClip = state == 2 ? "idle" : "bq_hot";
            break;
        default:  // stuck
            bodyClip = "idle";
            break;
    }
    if (bodyClip.empty()) return;
    if (Engine::SkeletonAnimation* b = body()) {
        // The body may still have its running time scale, which would speed up the mood clip.
        b->SetTimeScale(1.0f);
        SkeletonUtil::PlayAnimation(BodyKey(), b, "", bodyClip, true, nullptr);
    }
}

bool TrackWorker::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    return curPos.x != dstPos.x || curPos.y != dstPos.y;
}

void TrackWorker::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    // The base call gets no callback, so the caller's runs once, after the body has been turned.
    BaseRole::FixOrientation(dstPos, nullptr);
    const Engine::Vector3 here = transform()->position();
    // With equal x the y decides: from (3, 1) to (3, 4) gives -1, to (3, 0) gives 1. If both are
    // equal neither branch runs and the facing stays.
    if (dstPos.x < here.x || (dstPos.x == here.x && dstPos.y > here.y))
        FixOrientation(-1);
    else if (dstPos.x > here.x || (dstPos.x == here.x && dstPos.y < here.y))
        FixOrientation(1);
    if (onCallback) onCallback(true);
}

void TrackWorker::FixOrientation(int orientation) {
    Engine::SkeletonAnimation* b = body();
    if (!b) return;
    Engine::Transform* t = b->transform();
    Engine::Vector3 s = t->localScale();
    // Taking the absolute value first makes repeated calls harmless and keeps the width: an x of
    // -2 becomes 2 for orientation 1 and stays -2 for -1.
    s.x = orientation < 1 ? -std::fabs(s.x) : std::fabs(s.x);
    t->SetLocalScale(s);
}

void TrackWorker::PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
    SkeletonUtil::PlayAnimation(BodyKey(), body(), "", clip, loop, std::move(onCallback));
}

void TrackWorker::SetWorkerDoType(TrackWorkerDoType doType, LoadType loadType, bool loop,
                                  Quorvel::Delegate::OnCallback<> onCallback) {
    m_WorkerDoType = doType;
    m_LoadType = loadType;
    // Read after m_LoadType is stored, so the clip matches the new goods and not the previous
    // ones.
    const size_t i = static_cast<size_t>(GetLoadTypeIndex());
    switch (doType) {
        case TrackWorkerDoType::Idle:
            PlayBody("idle", loop, std::move(onCallback));
            break;
        case TrackWorkerDoType::Run:
            PlayBody("zou", loop, std::move(onCallback));
            break;
        case TrackWorkerDoType::CarryRun:
            PlayBody(Carry_Run[i], loop, std::move(onCallback));
            break;
        case TrackWorkerDoType::CarryIdle:
            PlayBody(Carry_Idle[i], loop, std::move(onCallback));
            break;
        case TrackWorkerDoType::PutDown:
            PlayBody(PUT_DOWN[i], loop, std::move(onCallback));
            break;
        case TrackWorkerDoType::PutUp:
            PlayBody(PUT_UP[i], loop, std::move(onCallback));
            break;
        default:  // a mood: the bubble control plays it
            break;
    }
}

void TrackWorker::RunToPosition(TrackWorkerDoType doType, Engine::Vector3 worldPos,
                                Quorvel::Delegate::OnCallback<> onCallback) {
    // Passing the stored load back keeps the goods in hand. The looped clip gets no callback, as
    // the caller's is meant for arrival. No standing action is set on arrival here, so the
    // callback has to choose the next one.
    SetWorkerDoType(doType, m_LoadType, true, nullptr);
    MoveToTarget(worldPos, std::move(onCallback));
}

void TrackWorker::SetOutWard() {
    const int outfit = static_cast<int>(m_WorkerOutWard);
    Engine::SkeletonAnimation* b = body();
    if (!b || !b->state()) return;
    Engine::TrackEntry* current = b->state()->GetCurrent(0);
    // With no clip playing, or only an empty entry, there is no usable name to replay, so the body
    // falls back to "idle".
    const std::string clip = current && !current->isEmpty() ? current->animationName() : std::string("idle");
    // The bounds check keeps an outfit outside 0 to 3 from indexing past the table; it passes an
    // empty skin name.
    const std::string skin =
        outfit >= 0 && outfit < 4 ? OutWardSkin[static_cast<size_t>(outfit)] : std::string();
    SkeletonUtil::PlayAnimation(BodyKey(), b, skin, clip, true, nullptr);
}

}  // namespace Brenlow::Game
