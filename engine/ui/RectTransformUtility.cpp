/*
 * Maps screen points onto UI rectangles by meeting a ray with the rectangle's plane and taking the
 * hit into local space, where containment is a plain rectangle test even for a rotated element.
 * Each conversion builds on the one before it, and on failure returns false with its output
 * zeroed.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera)
        return Ray(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}), {0.0f, 0.0f, 1.0f});
    // Starts far in front, so that elements with a negative z are still ahead of the ray.
    return Ray({screenPoint.x, screenPoint.y, -100000.0f}, {0.0f, 0.0f, 1.0f});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& world) {
    world = {};
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect->TransformDirection({0.0f, 0.0f, 1.0f});
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;  // the rectangle is seen edge-on
    // Distance along the ray to the plane. For an unrotated overlay element at z = 0 the ray
    // starts at z = -100000, so t is 100000 and the hit is (x, y, 0). A negative t means the plane
    // lies behind the start.
    const float t = Vector3::Dot(rect->position() - ray.origin, normal) / facing;
    if (t < 0.0f) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    local = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = rect->InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

}  // namespace Engine::UI
