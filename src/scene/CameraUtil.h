#pragma once

namespace Engine {
class Camera;
}

namespace Quorvel::Util {

// Fits a camera to a content size in pixels (100 pixels a world unit), in both directions.
struct CameraUtil {
    static void ResizeCamera(Engine::Camera* camera, float contentWidth, float contentHeight);
    // The orthographic size that shows the whole content.
    static float GetCameraSize(Engine::Camera* camera, float contentWidth, float contentHeight);
};

}  // namespace Quorvel::Util
