#pragma once

#include <vector>

#include "core/ICameraState.h"
#include "engine/core/Component.h"

namespace Brenlow::Game {

// Hides the children of its object while they are outside the camera view (widened a little on every
// side), and shows them again when they come back in.
class TfManager : public Engine::Component, public ICameraState {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnCameraStateChange(Engine::Camera* gameCamera, float orthographicRatio) override;

private:
    std::vector<Engine::Transform*> mTfs;
    bool m_childActive = true;
};

}  // namespace Brenlow::Game
