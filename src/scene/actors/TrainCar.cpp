#include "scene/actors/TrainCar.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "core/SkeletonUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/AudioManager.h"
#include "scene/AttentionSign.h"

namespace Brenlow::Game {

namespace {

const char* LoadClip(Mineral mineral, int amountLevel) {
    const size_t i = static_cast<size_t>(std::clamp(amountLevel, 1, 3) - 1);
    switch (mineral) {
        case Mineral::CopperMine:
            return TrainCar::CopperAmount[i];
        case Mineral::IronOre:
            return TrainCar::IronOreAmount[i];
        default:
            return "idle_kong";
    }
}

const char* RunningClip(Mineral mineral) {
    switch (mineral) {
        case Mineral::CopperMine:
            return "move_tong";
        case Mineral::IronOre:
            return "move_tie";
        default:
            return "move_kong";
    }
}

}  // namespace

void TrainCar::OnAwake() {
    BaseCar::OnAwake();
    AddClickTouch();
    _goods.clear();
    for (const auto& skel : {m_centerSkelLeft, m_centerSkelRight})
        _goods.push_back({{}, Mineral::Empty, 0, skel});
}

void TrainCar::OnDestroy() {
    for (const auto* s :
         {m_headSkel.Get(), m_rearSkel.Get(), m_centerSkelLeft.Get(), m_centerSkelRight.Get()})
        if (s) SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(s));
    BaseCar::OnDestroy();
}

void TrainCar::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    SetSpeed(GameConfig::TRAIN_CAR_BASE_SPEED * speedRatio * GetSpeedUpRatio());
    ApplyTimeScale();
}

float TrainCar::GetTurnSpeed() {
    return GameConfig::TRAIN_CAR_BASE_SPEED * m_speedRatio * GetSpeedUpRatio();
}

void TrainCar::OnTurnStateChange(bool state) {
    BaseCar::OnTurnStateChange(state);
    RefreshSpeed();
}

void TrainCar::OnCarRunStateChange() {
    BaseCar::OnCarRunStateChange();
    SetCarRunState(m_Is_Runing);
    ApplyTimeScale();
    if (Engine::AudioSource* source = m_AudioSource.Get()) {
        if (m_Is_Runing)
            AudioManager::PlaySound(source, source->clip(), true);
        else
            AudioManager::StopSound(source);
    }
}

void TrainCar::OnSoundChange(bool open) {
    if (m_AudioSource)
        m_AudioSource->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void TrainCar::OnVolumeRatioChange() {
    BaseCar::OnVolumeRatioChange();
    OnSoundChange(AudioManager::IsPlayMusic());
}

void TrainCar::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    MoveToPosition(worldPos, std::move(onCallback));
}

MiniCarGood* TrainCar::GetGoodBean(const std::string& id) {
    for (MiniCarGood& good : _goods)
        if (good.id == id) return &good;
    for (MiniCarGood& good : _goods)
        if (good.id.empty()) return &good;
    return nullptr;
}

void TrainCar::AddMineralGood(const std::string& id, Mineral mineral, int amountLevel) {
    MiniCarGood* good = GetGoodBean(id);
    if (!good) return;
    good->id = id;
    good->mineral = mineral;
    good->amountLevel = amountLevel;
    SetMineral(good->skel.Get(), mineral, amountLevel);
}

void TrainCar::ClearGood() {
    for (MiniCarGood& good : _goods) {
        good.id.clear();
        good.mineral = Mineral::Empty;
        good.amountLevel = 0;
        Play(good.skel.Get(), "idle_kong", false);
    }
}

void TrainCar::SetMineral(Engine::SkeletonAnimation* skel, Mineral mineral, int amountLevel) {
    Play(skel, LoadClip(mineral, amountLevel), false);
}

void TrainCar::FixGiveState(bool hasGive) {
    Engine::Transform* icon = m_giveTf.Get();
    if (!icon || icon->gameObject()->activeSelf() == hasGive) return;
    icon->gameObject()->SetActive(hasGive);
    if (hasGive) {
        if (!m_animSeq.IsActive()) m_animSeq = AttentionSign::Rock(icon);
    } else {
        m_animSeq.Kill();
        m_animSeq = {};
    }
}

void TrainCar::SetCarRunState(bool isRun) {
    Play(m_headSkel.Get(), isRun ? "move" : "idle", isRun);
    Play(m_rearSkel.Get(), isRun ? "move" : "idle", isRun);
    for (const MiniCarGood& good : _goods)
        Play(good.skel.Get(), isRun ? RunningClip(good.mineral) : LoadClip(good.mineral, good.amountLevel),
             isRun);
}

void TrainCar::SetSkeletonTimeScale(float timeScale) {
    for (auto* s : {m_headSkel.Get(), m_rearSkel.Get(), m_centerSkelLeft.Get(), m_centerSkelRight.Get()})
        if (s) s->SetTimeScale(timeScale);
}

void TrainCar::Play(Engine::SkeletonAnimation* skel, const std::string& clip, bool loop) {
    if (skel) SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(skel), skel, "", clip, loop, {});
}

void TrainCar::ApplyTimeScale() {
    SetSkeletonTimeScale(m_Is_Runing ? m_speedRatio : 1.0f);
}

}  // namespace Brenlow::Game
