#pragma once

#include "engine/core/Object.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"

namespace Brenlow::Game {

// A part of a vehicle's object that stands for the vehicle when it is tapped. (A walking mover, like
// SubRole, though it stands for a vehicle.)
class SubCar : public BaseRole {
public:
    BaseCar* GetMainCar() const { return m_mainCar.Get(); }
    std::string GetResName() const override { return "SubCar"; }
    void OnAwake() override;

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_mainCar", m_mainCar);
    }

private:
    Engine::Ref<BaseCar> m_mainCar;
};

}  // namespace Brenlow::Game
