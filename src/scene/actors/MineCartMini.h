#pragma once

#include <string>

#include "scene/BaseCar.h"
#include "scene/Mineral.h"

namespace Engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace Engine

namespace Brenlow::Game {

// The small cart of a cave, one per cave: it carries the cave's mineral to the train and comes back empty,
// at a fixed pace the game's speed boost does not change, and keeps driving through its turns.
class MineCartMini : public BaseCar {
public:
    std::string GetResName() const override { return "MinecartMini"; }
    void SetSpeedRation(float speedRatio) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;
    float GetSpeedUpRatio() const override { return 1.0f; }
    void OnCarRunStateChange() override;
    bool IsStopRunOnTurn() override { return false; }
    float GetTurnSpeed() override;
    void OnTurnStateChange(bool state) override;
    void OnDestroy() override;

    // Straight to the point; calls back on arrival, at once when already there.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    // The load the cart shows (its skin) and the amount level of the last load, which changes no look.
    void SetMineral(Mineral mineral, int amountLevel);
    // The running clip (looping) or the standing one, in the skin of the load.
    void SetCarRunState(bool isRun);
    void SetSkeletonTimeScale(float timeScale);

    Mineral mineral() const { return m_mineral; }
    int amountLevel() const { return m_amountLevel; }
    Engine::SkeletonAnimation* skeleton() const { return m_carSkel.Get(); }

    template <class V>
    void Fields(V& v) {
        BaseCar::Fields(v);
        v("m_AudioSource", m_AudioSource);
        v("m_carSkel", m_carSkel);
    }

private:
    void ApplyTimeScale();

    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Engine::SkeletonAnimation> m_carSkel;
    Mineral m_mineral = Mineral::Empty;
    int m_amountLevel = 0;
};

}  // namespace Brenlow::Game
