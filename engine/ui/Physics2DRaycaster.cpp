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

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* cam = eventCamera();
    if (!cam) return;
    const Vector2 screen = eventData.position;
    const Rect px = cam->pixelRect();
    if (screen.x < px.x || screen.y < px.y || screen.x >= px.xMax() || screen.y >= px.yMax()) return;
    // An orthographic camera looks along +z from its plane.
    const Vector3 origin = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const Ray ray(origin, {0.0f, 0.0f, 1.0f});
    hits_ = Physics2D::GetRayIntersectionAll(ray, Physics2D::Infinity, eventMask_);
    if (maxHits_ > 0 && static_cast<int>(hits_.size()) > maxHits_)
        hits_.resize(static_cast<size_t>(maxHits_));

    const Vector3 eye = cam->transform()->position();
    for (const RaycastHit2D& h : hits_) {
        GameObject* go = h.gameObject();
        RaycastResult r;
        r.gameObject = go;
        r.module = this;
        r.distance = Vector3::Distance(eye, Vector3(h.point.x, h.point.y, 0.0f));
        r.index = static_cast<float>(results.size());
        r.depth = 0;
        if (const Renderer* renderer = go->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->sortingLayerID();
            r.sortingOrder = renderer->sortingOrder();
        }
        r.worldPosition = {h.point.x, h.point.y, 0.0f};
        r.worldNormal = {h.normal.x, h.normal.y, 0.0f};
        r.screenPosition = screen;
        results.push_back(r);
    }
}

}  // namespace Engine::UI
