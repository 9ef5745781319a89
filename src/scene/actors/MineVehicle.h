#pragma once

#include "scene/BaseCar.h"

namespace Engine {
class AudioSource;
}

namespace Brenlow::Game {

// A vehicle of the mine (a cave's cart, the train car): it drives straight between the points of its rail
// at its own base pace times its speed ratio, which the game's speed boost leaves alone, keeps driving
// through its turns, runs its skeletons at the speed ratio while it moves, and its running sound is as
// loud as the zoom and its distance to the screen's centre allow.
class MineVehicle : public BaseCar {
public:
    void SetSpeedRation(float speedRatio) override;
    float GetSpeedUpRatio() const override { return 1.0f; }
    void OnCarRunStateChange() override;
    bool IsStopRunOnTurn() override { return false; }
    float GetTurnSpeed() override;
    void OnTurnStateChange(bool state) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;

    // Straight to the point; calls back on arrival, at once when already there.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    // The running clips (looping) or the standing ones.
    virtual void SetCarRunState(bool isRun) = 0;
    virtual void SetSkeletonTimeScale(float timeScale) = 0;

    template <class V>
    void Fields(V& v) {
        BaseCar::Fields(v);
        v("m_AudioSource", m_AudioSource);
    }

protected:
    // World units a second at speed ratio 1.
    virtual float BaseSpeed() const = 0;

    Engine::Ref<Engine::AudioSource> m_AudioSource;

private:
    void ApplyTimeScale();
};

}  // namespace Brenlow::Game
