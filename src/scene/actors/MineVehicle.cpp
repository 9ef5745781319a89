/*
 * Turns one speed ratio into both driving speed and skeleton pace, and passes run-state and zoom
 * changes on to the clips and the sound.
 */
#include "scene/actors/MineVehicle.h"

#include "engine/audio/AudioSource.h"
#include "media/AudioManager.h"

namespace Brenlow::Game {

void MineVehicle::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    SetSpeed(BaseSpeed() * speedRatio * GetSpeedUpRatio());
    ApplyTimeScale();
}

float MineVehicle::GetTurnSpeed() {
    return BaseSpeed() * m_speedRatio * GetSpeedUpRatio();
}

void MineVehicle::OnTurnStateChange(bool state) {
    BaseCar::OnTurnStateChange(state);
    RefreshSpeed();
}

void MineVehicle::OnCarRunStateChange() {
    BaseCar::OnCarRunStateChange();
    SetCarRunState(m_Is_Runing);
    ApplyTimeScale();
}

void MineVehicle::OnSoundChange(bool open) {
    // Closing mutes the source without stopping it. With an orthographic ratio of 1 and a distance
    // ratio of 0.5 the volume is 0.2.
    if (m_AudioSource)
        m_AudioSource->SetVolume(open ? m_orthographicRatio * 0.4f * m_ScreenDistanceRatio : 0.0f);
}

void MineVehicle::OnVolumeRatioChange() {
    BaseCar::OnVolumeRatioChange();
    OnSoundChange(AudioManager::IsPlayMusic());
}

void MineVehicle::RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
    MoveToPosition(worldPos, std::move(onCallback));
}

void MineVehicle::ApplyTimeScale() {
    // The ratio applies only while running; standing clips play at normal pace.
    SetSkeletonTimeScale(m_Is_Runing ? m_speedRatio : 1.0f);
}

}  // namespace Brenlow::Game
