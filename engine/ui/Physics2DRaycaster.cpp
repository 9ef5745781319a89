#include "engine/ui/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

const Camera* Physics2DRaycaster::eventCamera() const {
    if (const Camera* own = GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

bool Physics2DRaycaster::PointerRay(const Camera& cam, Vector2 screen, Ray& ray) const {
    const Rect px = cam.pixelRect();
    if (screen.x < px.x || screen.y < px.y || screen.x >= px.xMax() || screen.y >= px.yMax()) return false;
    // An orthographic camera looks along +z from its plane.
    ray = Ray(cam.ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f});
    return true;
}

RaycastResult Physics2DRaycaster::MakeResult(const RaycastHit2D& h, Vector3 eye, Vector2 screen,
                                             float index) {
    RaycastResult r;
    r.gameObject = h.gameObject();
    r.module = this;
    r.distance = Vector3::Distance(eye, Vector3(h.point.x, h.point.y, 0.0f));
    r.index = index;
    r.depth = 0;
    r.worldPosition = {h.point.x, h.point.y, 0.0f};
    r.worldNormal = {h.normal.x, h.normal.y, 0.0f};
    r.screenPosition = screen;
    return r;
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* cam = eventCamera();
    Ray ray;
    if (!cam || !PointerRay(*cam, eventData.position, ray)) return;
    hits_ = Physics2D::GetRayIntersectionAll(ray, Physics2D::Infinity, eventMask_);
    if (maxHits_ > 0 && static_cast<int>(hits_.size()) > maxHits_)
        hits_.resize(static_cast<size_t>(maxHits_));

    const Vector3 eye = cam->transform()->position();
    for (const RaycastHit2D& h : hits_) {
        RaycastResult r = MakeResult(h, eye, eventData.position, static_cast<float>(results.size()));
        if (const Renderer* renderer = h.gameObject()->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->sortingLayerID();
            r.sortingOrder = renderer->sortingOrder();
        }
        results.push_back(r);
    }
}

}  // namespace Engine::UI
