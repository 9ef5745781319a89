/*
 * Turns a pointer position into hits on the graphics registered with the canvas on the same
 * object. Raycast narrows them by depth, target flag, rectangle and finally the graphic's own
 * filter walk, then appends the survivors topmost first. The priority methods and rootRaycaster
 * describe the canvas's place among others, through its sorting root.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/private/UISystem.h"

namespace Engine::UI {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

// INT_MIN, the lowest int, stands for a canvas that is missing or not an overlay.
int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    return c && c->isOverlay() ? c->sortingRoot()->sortingOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (!c || !c->isOverlay()) return INT_MIN;
    UISystem* ui = UISystem::Find();
    if (!ui) return 0;
    const auto roots = ui->SortedSortingRoots();
    const auto it = std::find(roots.begin(), roots.end(), c->sortingRoot());
    // The position among the sorted roots: the third root gives 2, and one that is not listed
    // gives 0.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    const Canvas* c = canvas();
    if (!c) return this;
    const Canvas* root = c->sortingRoot();
    if (const auto* r = root->GetComponent<GraphicRaycaster>()) return r;
    return this;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Canvas* drawing = c->sortingRoot();
    drawing->drawOrder();  // brings the depths up to date
    const Camera* cam = c->eventCamera();
    const Vector2 point = eventData.position;

    hits_.clear();
    // Graphics register with their nearest enabled canvas, so those under a nested canvas are not
    // in this list.
    for (Graphic* g : c->graphics()) {
        if (g->depth() < 0 || !g->raycastTarget() || g->IsDestroying()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam)) continue;
        if (g->Raycast(point, cam)) hits_.push_back(g);
    }
    // Higher depth is painted later, so depth 7 comes before depth 3.
    std::sort(hits_.begin(), hits_.end(),
              [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });

    for (Graphic* g : hits_) {
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = 0.0f;
        // Counts on from hits already in the shared list: with two there, the first one added here
        // gets 2.
        r.index = static_cast<float>(results.size());
        r.depth = g->depth();
        r.sortingLayer = 0;
        r.sortingOrder = drawing->sortingOrder();
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, cam, world);
        r.worldPosition = world;
        // Measured along world z, not along the view ray: a camera at z -10 and a hit at z 0 give
        // 10. Without a camera it stays 0.
        if (cam) r.distance = world.z - cam->transform()->position().z;
        r.worldNormal = {0.0f, 0.0f, -1.0f};
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace Engine::UI
