#pragma once

#include <string>

#include "scene/Mineral.h"
#include "scene/actors/MineVehicle.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Brenlow::Game {

// The small cart of a cave, one per cave: it carries the cave's mineral to the train and comes back empty.
class MineCartMini : public MineVehicle {
public:
    std::string GetResName() const override { return "MinecartMini"; }
    void OnDestroy() override;

    // The load the cart shows (its skin) and the amount level of the last load, which changes no look.
    void SetMineral(Mineral mineral, int amountLevel);
    // "move" (looping) or "idle", in the skin of the load.
    void SetCarRunState(bool isRun) override;
    void SetSkeletonTimeScale(float timeScale) override;

    Mineral mineral() const { return m_mineral; }
    int amountLevel() const { return m_amountLevel; }
    Engine::SkeletonAnimation* skeleton() const { return m_carSkel.Get(); }

    template <class V>
    void Fields(V& v) {
        MineVehicle::Fields(v);
        v("m_carSkel", m_carSkel);
    }

protected:
    float BaseSpeed() const override;

private:
    Engine::Ref<Engine::SkeletonAnimation> m_carSkel;
    Mineral m_mineral = Mineral::Empty;
    int m_amountLevel = 0;
};

}  // namespace Brenlow::Game
