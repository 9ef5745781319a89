#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

// Conversions between screen points (pixels from the bottom left) and UI rectangles. A null camera means
// a screen-space overlay: world units are screen pixels.
struct RectTransformUtility {
    // The ray through a screen point: from the camera, or straight into the screen without one.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // Where the ray through the screen point meets the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& world);
    // The same point in the rectangle's local space (origin at its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace Engine::UI
