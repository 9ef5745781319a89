#pragma once

namespace Engine {
class Camera;
}

// Told of every zoom of the game camera (map objects scale their labels and sounds by it).
class ICameraState {
public:
    virtual ~ICameraState() = default;
    virtual void OnCameraStateChange(Engine::Camera* gameCamera, float orthographicRatio) = 0;
};
