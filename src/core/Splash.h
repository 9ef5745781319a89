#pragma once

#include "engine/core/Component.h"

// The component of the splash scene, which the platform shows while the game loads; it has nothing to do
// at its creation. Templates name it "Splash".
class Splash : public Engine::Component {
protected:
    void Awake() override {}
};
