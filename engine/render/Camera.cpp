/*
 * Converts points between world, viewport and screen space, and keeps the camera enrolled with the
 * render system while it is enabled. Two rectangles carry the conversions: ViewRect in world units
 * and pixelRect in screen pixels, with the 0..1 viewport space between them. Both are worked out
 * afresh on each call from the transform, the screen size and the stored settings, so a change to
 * any of these needs no refresh step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs) return nullptr;
    for (Camera* c : rs->cameras())
        if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    if (RenderSystem* rs = RenderSystem::Find()) out = rs->cameras();
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const Rect px = pixelRect();
    // A viewport without height falls back to 1 instead of dividing by zero.
    return px.height > 0 ? px.width / px.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Negating the comparison turns NaN away along with zero and negatives; the aspect in force
    // then stays.
    if (!(aspect > 0.0f)) return;
    aspect_ = aspect;
    aspectSet_ = true;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Clamping the corners, not the size, crops a viewport that hangs over the edge: x -0.25 and
    // width 0.5 on an 800 pixel screen cover pixels 0 to 200.
    const float x0 = std::clamp(rect_.x, 0.0f, 1.0f) * w, y0 = std::clamp(rect_.y, 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f) * w, y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f) * h;
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Rect Camera::ViewRect() const {
    const Vector3 c = transform()->position();
    // Size 5 at aspect 1.6 gives a view 16 wide and 10 high around the position.
    const float hh = orthographicSize_, hw = orthographicSize_ * aspect();
    return {c.x - hw, c.y - hh, hw * 2.0f, hh * 2.0f};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect v = ViewRect();
    const Vector3 c = transform()->position();
    return {(world.x - v.x) / v.width, (world.y - v.y) / v.height, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect v = ViewRect();
    const Vector3 c = transform()->position();
    return {v.x + viewport.x * v.width, v.y + viewport.y * v.height, c.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect px = pixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect px = pixelRect();
    return {px.width > 0 ? (screen.x - px.x) / px.width : 0.0f,
            px.height > 0 ? (screen.y - px.y) / px.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    RenderSystem::Get().Register(this);
}

void Camera::OnDisable() {
    // Find may return null, so disabling a camera works even when no render system exists.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

}  // namespace Engine
