#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "scene/Mineral.h"
#include "scene/actors/MineVehicle.h"

namespace Engine {
class SkeletonAnimation;
}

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
// order waits to be claimed.
class TrainCar : public MineVehicle {
public:
    static constexpr std::array<const char*, 3> IronOreAmount{"idle_tielv1", "idle_tielv2", "idle_tielv3"};
    static constexpr std::array<const char*, 3> CopperAmount{"idle_tonglv1", "idle_tonglv2", "idle_tonglv3"};

    std::string GetResName() const override { return "TrainCar"; }
    void OnAwake() override;
    // The running sound plays while the car moves.
    void OnCarRunStateChange() override;
    void OnDestroy() override;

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
    void SetCarRunState(bool isRun) override;
    void SetSkeletonTimeScale(float timeScale) override;

    const std::vector<MiniCarGood>& goods() const { return _goods; }
    Engine::Transform* giveIcon() const { return m_giveTf.Get(); }
    bool IsRocking() const { return m_animSeq.IsActive(); }

    template <class V>
    void Fields(V& v) {
        MineVehicle::Fields(v);
        v("m_giveTf", m_giveTf);
        v("m_headSkel", m_headSkel);
        v("m_rearSkel", m_rearSkel);
        v("m_centerSkelLeft", m_centerSkelLeft);
        v("m_centerSkelRight", m_centerSkelRight);
    }

protected:
    float BaseSpeed() const override;

private:
    void Play(Engine::SkeletonAnimation* skel, const std::string& clip, bool loop);

    Engine::Ref<Engine::Transform> m_giveTf;
    Engine::Ref<Engine::SkeletonAnimation> m_headSkel;
    Engine::Ref<Engine::SkeletonAnimation> m_rearSkel;
    Engine::Ref<Engine::SkeletonAnimation> m_centerSkelLeft;
    Engine::Ref<Engine::SkeletonAnimation> m_centerSkelRight;
    std::vector<MiniCarGood> _goods;
    Engine::Sequence m_animSeq;
};

}  // namespace Brenlow::Game
