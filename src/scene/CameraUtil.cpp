/*
 * Works out the orthographic size, which is half the visible height in world units, from a content
 * size in pixels.
 */
#include "scene/CameraUtil.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"

namespace Quorvel::Util {

float CameraUtil::GetCameraSize(Engine::Camera* /*camera*/, float contentWidth, float contentHeight) {
    // The engine's cameras are all orthographic.
    const float a =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    float s = contentHeight * 0.5f * 0.01f;
    // At an aspect of 1.6, content of 2000 x 1000 needs 5 for its height, but that shows only 16
    // of 20 units across, so the size becomes 6.25.
    if (s * 2.0f * a < contentWidth * 0.01f) s = contentWidth * 0.5f * 0.01f / a;
    return s;
}

void CameraUtil::ResizeCamera(Engine::Camera* camera, float contentWidth, float contentHeight) {
    if (camera) camera->SetOrthographicSize(GetCameraSize(camera, contentWidth, contentHeight));
}

}  // namespace Quorvel::Util
