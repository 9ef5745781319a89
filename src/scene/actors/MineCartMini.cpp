#include "scene/actors/MineCartMini.h"

#include "config/GameConfig.h"
#include "core/SkeletonUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "platform/AudioManager.h"

namespace Brenlow::Game {

void MineCartMini::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    SetSpeed(GameConfig::MINECART_MINI_BASE_SPEED * speedRatio * GetSpeedUpRatio());
    ApplyTimeScale();
}

float MineCartMini::GetTurnSpeed() {
    return GameConfig::MINECART_MINI_BASE_SPEED * m_speedRatio * GetSpeedUpRatio();
}

void MineCartMini::OnTurnStateChange(bool state) {
    BaseCar::OnTurnStateChange(state);
    RefreshSpeed();
}

void MineCartMini::OnCarRunStateChange() {
    BaseCar::OnCarRunStateChange();
    SetCarRunState(m_Is_Runing);
    ApplyTimeScale();
}

void MineCartMini::OnSoundChange(bool open) {
    if (m_AudioSource)
        m_AudioSource->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void MineCartMini::OnVolumeRatioChange() {
    BaseCar::OnVolumeRatioChange();
    OnSoundChange(AudioManager::IsPlayMusic());
}

void MineCartMini::OnDestroy() {
    SkeletonUtil::UnRegisterAll(GetHashCode());
    BaseCar::OnDestroy();
}

void MineCartMini::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    MoveToPosition(worldPos, std::move(onCallback));
}

void MineCartMini::SetMineral(Mineral mineral, int amountLevel) {
    m_mineral = mineral;
    m_amountLevel = amountLevel;
    SkeletonUtil::PlayAnimation(GetHashCode(), m_carSkel.Get(), std::to_string(static_cast<int>(mineral)),
                                "idle", false, {});
}

void MineCartMini::SetCarRunState(bool isRun) {
    SkeletonUtil::PlayAnimation(GetHashCode(), m_carSkel.Get(), std::to_string(static_cast<int>(m_mineral)),
                                isRun ? "move" : "idle", isRun, {});
}

void MineCartMini::SetSkeletonTimeScale(float timeScale) {
    if (m_carSkel) m_carSkel->SetTimeScale(timeScale);
}

void MineCartMini::ApplyTimeScale() {
    SetSkeletonTimeScale(m_Is_Runing ? m_speedRatio : 1.0f);
}

}  // namespace Brenlow::Game
