/*
 * Plays a worker's body clips, tool sounds and mood bubble, and matches them to its walking.
 * SetWorkerDoType picks the clip from action, level and running flag and remembers them, so a
 * level change can replay the action. RunToPosition sets the walking clip and leaves the movement
 * to WaypointWalker, whose run-state changes come back to adjust the clip speed. Moods are actions
 * too, but SetBubbleState plays them, on the bubble and mostly on the body as well.
 */
#include "scene/Worker.h"

#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "core/StringFormat.h"
#include "core/TimeUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "media/AudioManager.h"
#include "scene/AnimationCost.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

const std::array<std::string, 4> Worker::OutWardSkin = {"0", "1", "2", "3"};

namespace {

struct ActionClips {
    const char* walking;
    const char* working;
};

// Felling clips by tool level 1 to 4.
constexpr ActionClips kFelling[] = {
    {"zou_futou", "kanshu_futou"},
    {"zou_futou2", "kanshu_futou2"},
    {"zou_dianju", "jushu_dianju"},
    {"zou_dianju2", "jushu_dianju2"},
};

// Rests on the order of WorkerDoType: moods start at Sleep, so a tool action placed after it would
// be taken for a mood.
bool IsMood(WorkerDoType action) {
    return action >= WorkerDoType::Sleep;
}

void Show(Engine::SkeletonAnimation* skeleton, bool shown) {
    if (skeleton && skeleton->gameObject()->activeSelf() != shown) skeleton->gameObject()->SetActive(shown);
}

}  // namespace

void Worker::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
    auto& audio = Engine::AudioService::Get();
    if (!m_axeClipName.empty()) m_harvest_axe1_on = audio.LoadClip(m_axeClipName);
    if (!m_chainsawClipName.empty()) m_harvest_chainsaw_on = audio.LoadClip(m_chainsawClipName);
}

void Worker::OnDestroy() {
    // These are the keys that PlayBody, SetBubbleState and ShowLvUpAnimation play under; another
    // skeleton played by the worker would need its key removed here too.
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(m_state_Animation.Get()));
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(m_SkeletonAnimationLvUp.Get()));
    BaseRole::OnDestroy();
}

void Worker::LateUpdate() {
    // A worker at a tree's foot is in front of it.
    SortByHeight();
}

void Worker::level(int value) {
    m_Level = value;
    // Starts the current action again so that the new level's tool shows, with its stored callback
    // going along. For a mood this only stops the sound and resets the clip speed.
    SetWorkerDoType(m_WorkerDoType, m_isRun, m_Loop, m_Callback);
}

void Worker::workerOutWard(WorkerOutWard value) {
    m_WorkerOutWard = value;
    SetOutWard();
}

void Worker::SetOutWard() {
    const auto index = static_cast<size_t>(m_WorkerOutWard);
    // A value past the last skin gives an empty skin name instead of reading outside the array.
    const std::string skin = index < OutWardSkin.size() ? OutWardSkin[index] : std::string();
    PlayBody(skin, m_bodyClip, true, {});
}

// One factor for both clip speed and walking speed keeps the steps in time with the ground
// covered: ratios of 1.5 and 2 give 3.
float Worker::GetTimeScale() const {
    return m_speedRatio * GetSpeedUpRatio();
}

void Worker::PlayBody(const std::string& skin, const std::string& clip, bool loop,
                      Quorvel::Delegate::OnCallback<> cb) {
    // Kept so that SetOutWard can change the skin without knowing which clip is on.
    m_bodyClip = clip;
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), m_SkeletonAnimation.Get(), skin, clip,
                                loop, std::move(cb));
}

void Worker::SetWorkerDoType(WorkerDoType action, bool isRun, bool loop,
                             Quorvel::Delegate::OnCallback<> callback) {
    // At level 0 the action is not even remembered and the callback is dropped, though
    // RunToPosition still starts its walk.
    if (m_Level == 0) return;
    m_Callback = callback;
    m_isRun = isRun;
    m_Loop = loop;
    AudioManager::StopSound(m_AudioSource.Get());
    m_WorkerDoType = action;
    Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get();
    if (skeleton) skeleton->SetTimeScale(1.0f);
    // A mood is only recorded here; its clips come from SetBubbleState, and the callback is not
    // called from this path.
    if (IsMood(action)) return;
    // Default loops whatever the caller passed, and starts at the clip speed of 1 set above.
    if (action == WorkerDoType::Default) {
        PlayBody({}, isRun ? "zou" : "idle", true, std::move(callback));
        return;
    }
    // Whatever is neither Shovel nor Watering takes the felling table. Level 3 reads index 2,
    // "zou_dianju" and "jushu_dianju"; levels above 4 stay on the last row.
    ActionClips clips{};
    if (action == WorkerDoType::Shovel)
        clips = {"zou_chanzi", "watu_chanzi"};
    else if (action == WorkerDoType::Watering)
        clips = {"zou_shuihu", "jiaoshui_shuihu"};
    else
        clips = kFelling[std::clamp(m_Level, 1, 4) - 1];
    if (skeleton) skeleton->SetTimeScale(GetTimeScale());
    PlayBody({}, isRun ? clips.walking : clips.working, loop, std::move(callback));
    if (action == WorkerDoType::Felling && !isRun) PlayFellingSound();
}

void Worker::PlayFellingSound() {
    // The same split as in the felling table: levels 1 and 2 swing an axe, level 3 and up use a
    // chainsaw, whose sound starts at once.
    if (m_Level > 2) {
        AudioManager::PlaySound(m_AudioSource.Get(), m_harvest_chainsaw_on, false);
        return;
    }
    // The axe lands a moment into the swing; a later action stops only the sound already playing.
    const float scale = GetTimeScale();
    // The delay shrinks with the faster clip: at scale 2 the sound comes after 0.2 s. A scale of
    // zero would divide by zero, so it gets the plain 0.4 s.
    const float wait = scale > 0.0f ? 0.4f / scale : 0.4f;
    StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(
        wait, [this] { AudioManager::PlaySound(m_AudioSource.Get(), m_harvest_axe1_on, false); }));
}

void Worker::RunToPosition(Engine::Vector3 worldPos, WorkerDoType action,
                           Quorvel::Delegate::OnCallback<> onCallback) {
    // The clip is set before the move because a worker already at the goal may be answered inside
    // MoveToTarget; in the other order the walking clip would replace whatever the arrival
    // callback had started.
    SetWorkerDoType(action, true, true, {});
    MoveToTarget(worldPos, std::move(onCallback));
}

void Worker::FixOrientation(int orientation) {
    Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get();
    if (!skeleton) return;
    Engine::Transform* t = skeleton->transform();
    Engine::Vector3 s = t->localScale();
    // The sign goes onto the absolute value, so repeated calls do not flip the worker back and its
    // size is kept. 1 gives a positive scale; 0 and -1 give a negative one.
    s.x = orientation < 1 ? -std::fabs(s.x) : std::fabs(s.x);
    t->SetLocalScale(s);
}

void Worker::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    BaseRole::FixOrientation(dstPos, {});
    const Engine::Vector3 here = transform()->position();
    // A purely vertical leg has no left or right, so up counts as -1 and down as 1: from (2, 0) to
    // (2, 3) gives -1. A goal at the same point keeps the current facing.
    if (dstPos.x < here.x || (dstPos.x == here.x && dstPos.y > here.y))
        FixOrientation(-1);
    else if (dstPos.x > here.x || (dstPos.x == here.x && dstPos.y < here.y))
        FixOrientation(1);
    // Flipping takes no time, so the turn is answered at once, with true even when the facing did
    // not change.
    if (onCallback) onCallback(true);
}

bool Worker::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    // Every leg that leads somewhere counts as a turn, so the worker lands exactly on each such
    // waypoint and faces the next one; only a repeated point is passed without it.
    return curPos.x != dstPos.x || curPos.y != dstPos.y;
}

void Worker::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    // Worked out from the base speed each time, so repeated calls do not add up.
    m_speed = GameConfig::WORKER_BASE_MOVE_SPEED * GetTimeScale();
    const bool working = m_WorkerDoType == WorkerDoType::Shovel || m_WorkerDoType == WorkerDoType::Watering ||
                         m_WorkerDoType == WorkerDoType::Felling;
    // Idle and mood clips of a standing worker keep their normal speed.
    if ((working || IsRunning()) && m_SkeletonAnimation.Get())
        m_SkeletonAnimation->SetTimeScale(GetTimeScale());
}

void Worker::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    if (Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get())
        skeleton->SetTimeScale(IsRunning() ? GetTimeScale() : 1.0f);
}

void Worker::SetLevelFlag(int lv) {
    if (Engine::TextMesh* label = m_LevelText.Get())
        label->SetText(StringFormat::Format("{0}{1}", std::string("Lv"), lv));
}

void Worker::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* flash = m_SkeletonAnimationLvUp.Get();
    if (!flash) return;
    Show(flash, true);
    // The completion captures the skeleton and the callback, not the worker, so it uses none of
    // the worker's members.
    Engine::Ref<Engine::SkeletonAnimation> held(flash);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(flash), flash, {}, "light", false,
                                [held, onCallback = std::move(onCallback)] {
                                    Show(held.Get(), false);
                                    if (onCallback) onCallback();
                                });
}

Engine::Vector3 Worker::GetBubblePosition() const {
    const Engine::SkeletonAnimation* mood = m_state_Animation.Get();
    return mood ? mood->transform()->position() : transform()->position();
}

void Worker::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                            Quorvel::Delegate::OnCallback<> onCallback) {
    // Bubble events map to moods by offset, 0 being Sleep, so both enums must keep the same order.
    // A value outside the range keeps the current mood, and does nothing when the worker has none.
    const int mood = static_cast<int>(bubbleState);
    if (mood >= 0 && mood <= static_cast<int>(BubbleEvent::whistle))
        m_WorkerDoType = static_cast<WorkerDoType>(static_cast<int>(WorkerDoType::Sleep) + mood);
    else if (!IsMood(m_WorkerDoType))
        return;

    if (Engine::SkeletonAnimation* bubble = m_state_Animation.Get()) {
        Show(bubble, true);
        Engine::Ref<Engine::SkeletonAnimation> held(bubble);
        const std::string clip = AnimationCost::GetStateAnimation(AnimationCost::WorkerState,
                                                                  static_cast<int>(m_WorkerDoType), state);
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(bubble), bubble, {}, clip, loop,
                                    [held, state, onCallback = std::move(onCallback)] {
                                        // State 2 ends a mood: the bubble hides once its clip is
                                        // over, while the body goes back to "idle" right away. The
                                        // mood stays in m_WorkerDoType until another action or
                                        // mood replaces it.
                                        if (state == 2) Show(held.Get(), false);
                                        if (onCallback) onCallback();
                                    });
    } else if (onCallback) {
        // Without a bubble there is no clip to wait for, so the caller is answered at once.
        onCallback();
    }

    // These two moods live in the bubble alone; body clip, clip speed and sound go on as they
    // were.
    if (m_WorkerDoType == WorkerDoType::daydream || m_WorkerDoType == WorkerDoType::whistle) return;
    std::string clip = "idle";
    if (state != 2) {
        if (m_WorkerDoType == WorkerDoType::Sleep)
            clip = "bq_sleep";
        else if (m_WorkerDoType == WorkerDoType::rest)
            clip = "bq_lazy";
        else if (m_WorkerDoType == WorkerDoType::thirsty)
            clip = "bq_hot";
    }
    // A tool sound and a sped-up clip may remain from the work the mood interrupts.
    AudioManager::StopSound(m_AudioSource.Get());
    if (m_SkeletonAnimation.Get()) m_SkeletonAnimation->SetTimeScale(1.0f);
    PlayBody({}, clip, true, {});
}

void Worker::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    // The badge grows a little as the camera zooms out, as a carrier's does.
    PorterLooks::FitLevelLabel(m_LevelText.Get(), orthographicRatio);
}

void Worker::OnSoundChange(bool open) {
    if (Engine::AudioSource* source = m_AudioSource.Get())
        source->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void Worker::OnVolumeRatioChange() {
    BaseRole::OnVolumeRatioChange();
    // WaypointWalker calls this after each step, so the volume follows a walking worker.
    OnSoundChange(AudioManager::IsPlayMusic());
}

}  // namespace Brenlow::Game
