#include "scene/actors/PorterCar.h"

#include "core/SkeletonUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/AudioManager.h"
#include "scene/AnimationCost.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

namespace {

CarDirection Next(CarDirection d) {
    return static_cast<CarDirection>((static_cast<int>(d) + 1) % 4);
}

}  // namespace

PorterCar::PorterCar()
    : bodyKey_(SkeletonUtil::OwnerKey(this)),
      moodKey_(SkeletonUtil::OwnerKey(&m_state_Animation)),
      flashKey_(SkeletonUtil::OwnerKey(&m_SkeletonAnimationLvUp)) {}

std::vector<PorterCar::TurnClip> PorterCar::TurnClips(CarDirection from, CarDirection to) {
    const int quarters = (static_cast<int>(to) - static_cast<int>(from) + 4) % 4;
    switch (quarters) {
        case 1:
            return {{std::string(1, Letter(from)), to}};
        case 3:
            return {{std::string(1, Letter(to)) + "2", to}};
        case 2:
            return {{std::string(1, Letter(from)), Next(from)}, {std::string(1, Letter(Next(from))), to}};
        default:
            return {};
    }
}

std::optional<CarDirection> PorterCar::DirectionTo(Engine::Vector3 from, Engine::Vector3 to) {
    if (to.x == from.x || to.y == from.y) return std::nullopt;
    if (to.x < from.x) return to.y > from.y ? CarDirection::Top : CarDirection::Left;
    return to.y < from.y ? CarDirection::Bottom : CarDirection::Right;
}

void PorterCar::OnAwake() {
    BaseCar::OnAwake();
    m_Customize_Event = true;
    if (!m_AudioSource) m_AudioSource = gameObject()->GetComponent<Engine::AudioSource>();
    if (Engine::AudioSource* s = engineSound()) m_audio_car = s->clip();
}

void PorterCar::OnDestroy() {
    SkeletonUtil::UnRegisterAll(bodyKey_);
    SkeletonUtil::UnRegisterAll(moodKey_);
    SkeletonUtil::UnRegisterAll(flashKey_);
    BaseCar::OnDestroy();
}

void PorterCar::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    PorterLooks::FitLevelLabel(levelText(), orthographicRatio);
}

void PorterCar::OnSoundChange(bool open) {
    BaseCar::OnSoundChange(open);
    if (Engine::AudioSource* s = engineSound())
        s->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void PorterCar::OnVolumeRatioChange() {
    BaseCar::OnVolumeRatioChange();
    OnSoundChange(AudioManager::IsPlayMusic());
}

void PorterCar::SetLevelFlag(int lv) {
    PorterLooks::SetLevelFlag(levelText(), lv);
}

void PorterCar::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    PorterLooks::ShowLvUp(flashKey_, m_SkeletonAnimationLvUp.Get(), std::move(onCallback));
}

Engine::Vector3 PorterCar::GetBubblePosition() const {
    return PorterLooks::BubblePosition(moodSkeleton(), transform()->position());
}

void PorterCar::SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                               Quorvel::Delegate::OnCallback<> onCallback) {
    const int kind = static_cast<int>(bubbleState);
    if (kind >= 0 && kind <= 5) m_doType = static_cast<CarDoType>(kind + 2);
    // A mood silences the engine until the next drive.
    if (Engine::AudioSource* s = engineSound()) AudioManager::StopSound(s);
    if (m_doType == CarDoType::Idle || m_doType == CarDoType::Running) return;
    const std::string clip =
        AnimationCost::GetStateAnimation(AnimationCost::ForkliftState, static_cast<int>(m_doType), state);
    PorterLooks::PlayMood(moodKey_, moodSkeleton(), clip, state, loop, std::move(onCallback));
}

bool PorterCar::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    const std::optional<CarDirection> d = DirectionTo(curPos, dstPos);
    return d && *d != m_CarDirection;
}

void PorterCar::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    const std::optional<CarDirection> d = DirectionTo(transform()->position(), dstPos);
    if (!d) {
        if (onCallback) onCallback(false);
        return;
    }
    TurnTo(*d, [this, onCallback = std::move(onCallback)](bool turned) {
        if (turned) SetCarRunState(m_Is_Runing);
        if (onCallback) onCallback(turned);
    });
}

void PorterCar::TurnTo(CarDirection direction, Quorvel::Delegate::OnCallback<bool> onCallback) {
    if (direction == m_CarDirection) {
        if (onCallback) onCallback(false);
        return;
    }
    auto clips = std::make_shared<std::vector<TurnClip>>(TurnClips(m_CarDirection, direction));
    PlayTurn(std::move(clips), 0, direction, std::move(onCallback));
}

void PorterCar::PlayTurn(std::shared_ptr<std::vector<TurnClip>> clips, size_t index, CarDirection final,
                         Quorvel::Delegate::OnCallback<bool> onCallback) {
    if (index >= clips->size()) {
        if (onCallback) onCallback(true);
        return;
    }
    const TurnClip& step = (*clips)[index];
    OnTurnClipStart(step.reaches, final);
    Engine::SkeletonAnimation* b = body();
    if (!b || !b->state()) {  // nothing to show: the turn is over at once
        m_CarDirection = final;
        if (onCallback) onCallback(true);
        return;
    }
    const std::string clip = step.clip;
    PlayBody(clip, false, [this, clips, index, final, onCallback = std::move(onCallback)]() mutable {
        PlayTurn(std::move(clips), index + 1, final, std::move(onCallback));
    });
}

void PorterCar::OnCarRunStateChange() {
    BaseCar::OnCarRunStateChange();
    SetCarRunState(IsRunning());
    ApplyClipSpeed();
    if (Engine::AudioSource* s = engineSound()) {
        if (IsRunning())
            AudioManager::PlaySound(s, m_audio_car, true);
        else
            AudioManager::StopSound(s);
    }
}

void PorterCar::SetCarRunState(bool run) {
    PlayBody(std::string(1, Letter(m_CarDirection)) + (run ? "_start" : "_idle"), run, nullptr);
}

void PorterCar::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    m_doType = CarDoType::Running;
    MoveToTarget(worldPos, [this, onCallback = std::move(onCallback)] {
        m_doType = CarDoType::Idle;
        if (onCallback) onCallback();
    });
}

float PorterCar::BodyClipSpeed() {
    return IsRunning() ? m_speedRatio * GetSpeedUpRatio() : 1.0f;
}

void PorterCar::ApplyClipSpeed() {
    if (Engine::SkeletonAnimation* b = body()) b->SetTimeScale(BodyClipSpeed());
}

void PorterCar::PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
    SkeletonUtil::PlayAnimation(bodyKey_, body(), GetSkinName(), clip, loop, std::move(onCallback));
}

}  // namespace Brenlow::Game
