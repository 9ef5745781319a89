/*
 * Turns a four-way vehicle by chaining body clips and keeps its clip speed and engine sound in
 * step with its driving. FixOrientation derives a facing from the leg and passes it to TurnTo,
 * which lists the clips; PlayTurn then plays them one after another, each clip's end starting the
 * next. When the chain is done, the run or idle clip of the new facing is put back. m_CarDirection
 * is the shared state that clip names and turn tests read.
 */
#include "scene/actors/FacingCar.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "media/AudioManager.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

namespace {

CarDirection Next(CarDirection d) {
    return static_cast<CarDirection>((static_cast<int>(d) + 1) % 4);
}

}  // namespace

std::vector<FacingCar::TurnClip> FacingCar::TurnClips(CarDirection from, CarDirection to) {
    // Counts forward quarters. Adding 4 keeps the remainder from going negative: Right (3) to
    // Bottom (0) is (0 - 3 + 4) % 4 = 1, a single forward quarter.
    const int quarters = (static_cast<int>(to) - static_cast<int>(from) + 4) % 4;
    switch (quarters) {
        case 1:
            return {{std::string(1, Letter(from)), to}};
        case 3:
            // A backward quarter is named after the facing it ends in: Bottom to Right plays "D2".
            return {{std::string(1, Letter(to)) + "2", to}};
        case 2:
            // Bottom to Top plays "A", reaching Left, then "B", reaching Top.
            return {{std::string(1, Letter(from)), Next(from)}, {std::string(1, Letter(Next(from))), to}};
        default:
            return {};
    }
}

std::optional<CarDirection> FacingCar::DirectionTo(Engine::Vector3 from, Engine::Vector3 to) {
    // With equal coordinates gone, the comparisons below are strict both ways: from (0, 0), the
    // point (-1, 1) gives Top and (1, 1) gives Right.
    if (to.x == from.x || to.y == from.y) return std::nullopt;
    if (to.x < from.x) return to.y > from.y ? CarDirection::Top : CarDirection::Left;
    return to.y < from.y ? CarDirection::Bottom : CarDirection::Right;
}

void FacingCar::OnAwake() {
    BaseCar::OnAwake();
    if (!m_AudioSource) m_AudioSource = gameObject()->GetComponent<Engine::AudioSource>();
    if (Engine::AudioSource* s = engineSound()) m_audio_car = s->clip();
}

void FacingCar::OnDestroy() {
    // The turn callbacks capture this object, so they are dropped before it goes away.
    SkeletonUtil::UnRegisterAll(BodyKey());
    BaseCar::OnDestroy();
}

void FacingCar::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    // GetTurnSpeed reads m_speedRatio, so the new ratio has to be stored first.
    SetSpeed(GetTurnSpeed());
    ApplyClipSpeed();
}

float FacingCar::GetTurnSpeed() {
    return BaseSpeed() * m_speedRatio * GetSpeedUpRatio();
}

void FacingCar::OnTurnStateChange(bool state) {
    BaseCar::OnTurnStateChange(state);
    if (!IsStopRunOnTurn()) RefreshSpeed();
}

void FacingCar::OnSoundChange(bool open) {
    BaseCar::OnSoundChange(open);
    // With a zoom ratio of 1 and a distance ratio of 0.5 the volume is 0.2.
    if (Engine::AudioSource* s = engineSound())
        s->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void FacingCar::OnVolumeRatioChange() {
    BaseCar::OnVolumeRatioChange();
    // Going through OnSoundChange keeps the volume at 0 when a ratio changes while IsPlayMusic is
    // false.
    OnSoundChange(AudioManager::IsPlayMusic());
}

bool FacingCar::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    const std::optional<CarDirection> d = DirectionTo(curPos, dstPos);
    return d && *d != m_CarDirection;
}

void FacingCar::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    const std::optional<CarDirection> d =
        m_AudoDirection ? DirectionTo(transform()->position(), dstPos) : std::nullopt;
    if (!d) {
        if (onCallback) onCallback(false);
        return;
    }
    // A shown turn leaves its last clip on the body, so the run or idle clip is restored before
    // the caller hears of it. Without a turn the current clip is left alone.
    TurnTo(*d, [this, onCallback = std::move(onCallback)](bool turned) {
        if (turned) SetCarRunState(m_Is_Runing);
        if (onCallback) onCallback(turned);
    });
}

void FacingCar::TurnTo(CarDirection direction, Quorvel::Delegate::OnCallback<bool> onCallback) {
    if (direction == m_CarDirection) {
        if (onCallback) onCallback(false);
        return;
    }
    // Shared because the list must outlive this call: each clip's callback holds it until the next
    // step.
    auto clips = std::make_shared<std::vector<TurnClip>>(TurnClips(m_CarDirection, direction));
    PlayTurn(std::move(clips), 0, direction, std::move(onCallback));
}

void FacingCar::PlayTurn(std::shared_ptr<std::vector<TurnClip>> clips, size_t index, CarDirection final,
                         Quorvel::Delegate::OnCallback<bool> onCallback) {
    if (index >= clips->size()) {
        if (onCallback) onCallback(true);
        return;
    }
    const TurnClip& step = (*clips)[index];
    OnTurnClipStart(step.reaches, final);
    Engine::SkeletonAnimation* b = body();
    if (!b || !b->state()) {  // nothing to show: the turn is over at once
        // An override of OnTurnClipStart may have stored just the direction of this clip. As the
        // remaining clips are skipped, the final facing is set here.
        m_CarDirection = final;
        if (onCallback) onCallback(true);
        return;
    }
    const std::string clip = step.clip;
    // Mutable, so that the captured list and callback can be moved on into the next step.
    PlayBody(clip, false, [this, clips, index, final, onCallback = std::move(onCallback)]() mutable {
        PlayTurn(std::move(clips), index + 1, final, std::move(onCallback));
    });
}

void FacingCar::OnCarRunStateChange() {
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

void FacingCar::SetCarRunState(bool run) {
    PlayBody(std::string(1, Letter(m_CarDirection)) + (run ? "_start" : "_idle"), run, nullptr);
}

float FacingCar::BodyClipSpeed() {
    // The driven-through turn is tested first and so wins over the running case. The speed ratio
    // plays no part in it: base speed 5, speed-up 2 and factor 1 give 5 * 2 / 10 = 1.
    if (IsTurnState() && !IsStopRunOnTurn())
        return BaseSpeed() * GetSpeedUpRatio() / 10.0f * TurnClipFactor();
    return IsRunning() ? m_speedRatio * GetSpeedUpRatio() : 1.0f;
}

void FacingCar::ApplyClipSpeed() {
    if (Engine::SkeletonAnimation* b = body()) b->SetTimeScale(BodyClipSpeed());
}

void FacingCar::PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
    SkeletonUtil::PlayAnimation(BodyKey(), body(), GetSkinName(), clip, loop, std::move(onCallback));
}

bool FacingCar::VisitAttachedSlots(
    const std::function<void(int index, const Engine::Slot& slot, const std::string& bone)>& visit) const {
    Engine::SkeletonAnimation* b = body();
    const Engine::Skeleton* s = b ? b->skeleton() : nullptr;
    if (!s) return false;
    const auto& slots = s->slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].hasAttachment()) visit(static_cast<int>(i), slots[i], s->boneOf(slots[i]).name());
    return true;
}

void FacingCar::ShowSlots(const std::vector<int>& slots,
                          const std::function<bool(size_t k, const Engine::Slot& slot)>& shown) const {
    Engine::SkeletonAnimation* b = body();
    Engine::Skeleton* s = b ? b->skeleton() : nullptr;
    if (!s) return;
    for (size_t k = 0; k < slots.size(); ++k) {
        // The numbers are used as direct indexes, so they must come from this same skeleton, as
        // those passed out by VisitAttachedSlots do.
        Engine::Slot& slot = s->slots()[static_cast<size_t>(slots[k])];
        slot.SetAlpha(shown(k, slot) ? 1.0f : 0.0f);
    }
}

}  // namespace Brenlow::Game
