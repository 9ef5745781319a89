/*
 * Plays a worker's clips on its body, path and mood-bubble skeletons and sets their speed and
 * facing. Remember stores an action with its loop flag and callback, and a level change has
 * ReapplyAction play it again. SetBubbleState replaces the stored action number with a mood, shows
 * the bubble and, for some moods, changes the body's clip. Clip callbacks are registered under
 * keys taken from the skeletons or the transform, and OnDestroy drops them under the same keys.
 */
#include "scene/actors/FactoryWorker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/AnimationCost.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

namespace {

const std::array<std::string, 4> OutWardSkin{"0", "1", "2", "3"};

// A bubble of value 2 becomes action 9, which is rest in the families' numbering.
constexpr int MoodAction(BubbleEvent bubble) {
    return FactoryWorker::FirstMoodAction + static_cast<int>(bubble);
}
constexpr int SleepAction = MoodAction(BubbleEvent::Sleep);
constexpr int DaydreamAction = MoodAction(BubbleEvent::daydream);
constexpr int RestAction = MoodAction(BubbleEvent::rest);
constexpr int ThirstyAction = MoodAction(BubbleEvent::thirsty);
constexpr int WhistleAction = MoodAction(BubbleEvent::whistle);

// Covers 7 to 12; angry (13) is not a mood.
bool IsMood(int action) {
    return action >= FactoryWorker::FirstMoodAction && action < FactoryWorker::FirstMoodAction + 6;
}

}  // namespace

// Keyed by skeleton, not by worker, so the body, the path and the bubble each have their own
// registration.
int FactoryWorker::BodyKey(const Engine::SkeletonAnimation* skeleton) {
    return SkeletonUtil::OwnerKey(skeleton);
}

std::string FactoryWorker::LevelClip(const std::array<std::string, 4>& list, int level) {
    // Tested before the subtraction, since level 0 would turn into a huge index once cast to
    // size_t.
    if (level < 1 || level > 4) return {};
    return list[static_cast<size_t>(level - 1)];
}

std::string FactoryWorker::MobileMoodClip(int moodAction, int state) {
    // Phase 2 ends the mood: the body goes back to idle whatever the mood was, and SetBubbleState
    // hides the bubble after that phase's clip.
    if (state == 2) return "idle";
    if (moodAction == SleepAction) return "sleep";
    if (moodAction == RestAction) return "bq_lazy";
    if (moodAction == ThirstyAction) return "bq_hot";
    return "idle";
}

std::string FactoryWorker::FixedMoodClip(int moodAction, int state, const std::array<std::string, 4>& rest,
                                         const std::array<std::string, 4>& sleep, int level) {
    if (state == 2) return LevelClip(rest, level);
    // Sleep and rest share the sleep list: at level 2 both give its entry 1. Thirsty has one clip
    // for all levels.
    if (moodAction == SleepAction || moodAction == RestAction) return LevelClip(sleep, level);
    if (moodAction == ThirstyAction) return "bq_lazy";
    return LevelClip(rest, level);
}

void FactoryWorker::level(int value) {
    m_Level = value;
    ReapplyAction();
}

void FactoryWorker::Remember(int action, bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
    m_WorkerDoType = action;
    m_Loop = loop;
    m_Callback = std::move(onCallback);
    // Clears a scale left by running or by a speed ratio, so a new action starts at normal speed.
    SetAnimationTimeScale(1.0f);
}

void FactoryWorker::SetRoleAnimation(const std::string& animationName, bool playPath, bool loop,
                                     Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* body = m_SkeletonAnimation.Get();
    SkeletonUtil::PlayAnimation(BodyKey(body), body, "", animationName, loop, std::move(onCallback));
    if (!playPath) return;
    // The path gets an empty callback, so the caller hears of the end from the body alone.
    if (Engine::SkeletonAnimation* path = m_PathAnimation.Get())
        SkeletonUtil::PlayAnimation(BodyKey(path), path, "", animationName, loop, {});
}

void FactoryWorker::SetAnimationTimeScale(float timeScale) {
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetTimeScale(timeScale);
    if (m_PathAnimation) m_PathAnimation->SetTimeScale(timeScale);
}

void FactoryWorker::SetSortLayer(int layer) {
    if (m_sortGroup) m_sortGroup->SetSortingOrder(layer);
}

void FactoryWorker::SetRoleAnchor(Engine::Vector2 localPos) {
    if (!m_sortGroup) return;
    Engine::Transform* anchor = m_sortGroup->transform();
    anchor->SetLocalPosition({localPos.x, localPos.y, 0.0f});
    // The first child gets the opposite offset, so the two cancel out: an anchor at (2, 1) puts
    // the child at (-2, -1). This overwrites any local position the child had.
    if (anchor->childCount() > 0) anchor->GetChild(0)->SetLocalPosition({-localPos.x, -localPos.y, 0.0f});
}

void FactoryWorker::FixOrientation(int orientation) {
    if (!m_SkeletonAnimation) return;
    Engine::Transform* body = m_SkeletonAnimation->transform();
    Engine::Vector3 s = body->localScale();
    // Taking the absolute value first makes repeated calls harmless: x of -0.5 becomes 0.5 for
    // orientation 1 and stays 0.5 if asked again.
    s.x = orientation >= 1 ? std::fabs(s.x) : -std::fabs(s.x);
    body->SetLocalScale(s);
}

void FactoryWorker::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    const Engine::Vector3 p = transform()->position();
    // Straight up counts as left and straight down as right; for the same point neither branch
    // runs and the facing stays.
    if (dstPos.x < p.x || (dstPos.x == p.x && dstPos.y > p.y))
        FixOrientation(-1);
    else if (dstPos.x > p.x || (dstPos.x == p.x && dstPos.y < p.y))
        FixOrientation(1);
    // Mirroring takes no time, so the callback runs before this returns, with true even when
    // nothing changed.
    if (onCallback) onCallback(true);
}

bool FactoryWorker::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    // True for any move in x or y, even when the worker already faces that way.
    return !(curPos.x == dstPos.x && curPos.y == dstPos.y);
}

void FactoryWorker::OnRunStateChange() {
    SetAnimationTimeScale(IsRunning() ? m_speedRatio * GetSpeedUpRatio() : 1.0f);
}

void FactoryWorker::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    // Outside work and running the clips keep their scale, while the move speed below is updated
    // in every case. A ratio of 1.5 with a speed-up of 2 gives a scale of 3.
    if (m_WorkerDoType == WorkAction || m_Is_Runing) SetAnimationTimeScale(GetSpeedUpRatio() * speedRatio);
    m_speed = BaseMoveSpeed() * speedRatio * GetSpeedUpRatio();
}

Engine::Vector3 FactoryWorker::GetBubblePosition() const {
    return m_state_Animation ? m_state_Animation->transform()->position() : transform()->position();
}

void FactoryWorker::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                                   Quorvel::Delegate::OnCallback<> onCallback) {
    const int bubble = static_cast<int>(bubbleState);
    int action = 0;
    // A value outside 0 to 5 carries on with the mood already stored; if the stored action is no
    // mood, the call ends without touching anything.
    if (bubble >= 0 && bubble < 6)
        action = FirstMoodAction + bubble;
    else if (IsMood(m_WorkerDoType))
        action = m_WorkerDoType;
    else
        return;
    m_WorkerDoType = action;

    if (Engine::SkeletonAnimation* mood = m_state_Animation.Get()) {
        // The end of an earlier phase 2 may have left the bubble inactive.
        mood->gameObject()->SetActive(true);
        const std::string clip = AnimationCost::GetStateAnimation(MoodTable(), action, state);
        Engine::Ref<Engine::SkeletonAnimation> moodRef(mood);
        SkeletonUtil::PlayAnimation(BodyKey(mood), mood, "", clip, loop,
                                    [moodRef, state, onCallback = std::move(onCallback)] {
                                        // Hidden before the caller is told, so a callback that
                                        // opens the next bubble doesn't have it switched off
                                        // again.
                                        if (state == 2 && moodRef) moodRef->gameObject()->SetActive(false);
                                        if (onCallback) onCallback();
                                    });
    }

    // These two moods show in the bubble alone and leave the body's clip and time scale as they
    // were.
    if (action == DaydreamAction || action == WhistleAction) return;
    const std::string body = MoodClip(action, state);
    if (body.empty()) return;
    SetAnimationTimeScale(1.0f);
    // The body loops whatever the loop argument says, as that applies to the bubble's clip; the
    // path skeleton keeps its own clip.
    SetRoleAnimation(body, false, true, {});
}

void FactoryWorker::workerOutWard(WorkerOutWard value) {
    m_WorkerOutWard = value;
    Engine::SkeletonAnimation* body = m_SkeletonAnimation.Get();
    Engine::TrackEntry* current = body && body->state() ? body->state()->GetCurrent(0) : nullptr;
    // A skin is put on by replaying the current clip. With no clip to replay, the value is stored
    // and the picture stays as it is.
    if (!current || current->isEmpty()) return;
    const int index = static_cast<int>(value);
    const std::string skin = index >= 0 && index < 4 ? OutWardSkin[static_cast<size_t>(index)] : "";
    const std::string clip = current->animationName();
    const bool loop = OutWardKeepsLoop() ? current->loop() : true;
    // Registered under the transform's key, apart from the body's own, which is why OnDestroy has
    // to drop that key as well.
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), body, skin, clip, loop, {});
}

void FactoryWorker::OnDestroy() {
    for (const auto* skeleton : {m_SkeletonAnimation.Get(), m_PathAnimation.Get(), m_state_Animation.Get()})
        if (skeleton) SkeletonUtil::UnRegisterAll(BodyKey(skeleton));
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    BaseRole::OnDestroy();
}

}  // namespace Brenlow::Game
