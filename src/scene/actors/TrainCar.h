#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "scene/BaseCar.h"
#include "scene/Mineral.h"

namespace Engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace Engine

namespace Brenlow::Game {

// One wagon of the train and the load it shows.
struct MiniCarGood {
    std::string id;  // the load's prop id as decimal text; empty for an empty wagon
    Mineral mineral = Mineral::Empty;
    int amountLevel = 0;  // 1 to 3, 0 when empty
    Engine::Ref<Engine::SkeletonAnimation> skel;
};

// The mineral train of a station: a locomotive head, two wagons and a rear, each with its own skeleton.
// The wagons show iron-ore or copper loads at three amount levels; a rocking icon tells that a finished
// order waits to be claimed. It drives at a fixed pace the speed boost does not change.
class TrainCar : public BaseCar {
public:
    static constexpr std::array<const char*, 3> IronOreAmount{"idle_tielv1", "idle_tielv2", "idle_tielv3"};
    static constexpr std::array<const char*, 3> CopperAmount{"idle_tonglv1", "idle_tonglv2", "idle_tonglv3"};

    void SetSpeedRation(float speedRatio) override;
    std::string GetResName() const override { return "TrainCar"; }
    void OnAwake() override;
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
    // The wagon holding that id, else the first empty one, else none.
    MiniCarGood* GetGoodBean(const std::string& id);
    // Loads the wagon GetGoodBean finds and plays its standing load clip; nothing without a wagon.
    void AddMineralGood(const std::string& id, Mineral mineral, int amountLevel);
    // Empties every wagon.
    void ClearGood();
    // Plays the standing clip of a load once.
    void SetMineral(Engine::SkeletonAnimation* skel, Mineral mineral, int amountLevel);
    // Shows the reward icon, rocking, or hides it.
    void FixGiveState(bool hasGive);
    void SetCarRunState(bool isRun);
    void SetSkeletonTimeScale(float timeScale);

    const std::vector<MiniCarGood>& goods() const { return _goods; }
    Engine::Transform* giveIcon() const { return m_giveTf.Get(); }
    bool IsRocking() const { return m_animSeq.IsActive(); }

    template <class V>
    void Fields(V& v) {
        BaseCar::Fields(v);
        v("m_AudioSource", m_AudioSource);
        v("m_giveTf", m_giveTf);
        v("m_headSkel", m_headSkel);
        v("m_rearSkel", m_rearSkel);
        v("m_centerSkelLeft", m_centerSkelLeft);
        v("m_centerSkelRight", m_centerSkelRight);
    }

private:
    void Play(Engine::SkeletonAnimation* skel, const std::string& clip, bool loop);
    void ApplyTimeScale();

    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Engine::Transform> m_giveTf;
    Engine::Ref<Engine::SkeletonAnimation> m_headSkel;
    Engine::Ref<Engine::SkeletonAnimation> m_rearSkel;
    Engine::Ref<Engine::SkeletonAnimation> m_centerSkelLeft;
    Engine::Ref<Engine::SkeletonAnimation> m_centerSkelRight;
    std::vector<MiniCarGood> _goods;
    Engine::Sequence m_animSeq;
};

}  // namespace Brenlow::Game
