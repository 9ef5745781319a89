/*
 * Answers two questions about rectangular masks: whether a screen point lies inside one, tested on
 * the rectangle itself, and which world-space box is left after intersecting the enabled masks
 * from an object up through its ancestors.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/private/UIRoles.h"

namespace Engine::UI {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

Rect RectMask2D::worldRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const auto corners = rt->GetWorldCorners();
    Rect r(corners[0].x, corners[0].y, 0, 0);
    for (const Vector3& c : corners) r.Encapsulate(c.XY());
    return r;
}

// `clip` is left untouched when the result is false.
bool RectMask2D::ClipRectFor(const GameObject* go, Rect& clip) {
    bool any = false;
    for (const GameObject* g = go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            if (!(RolesOf(c.get()) & kRoleRectMask)) continue;
            const auto* mask = dynamic_cast<const RectMask2D*>(c.get());
            if (!mask || !mask->isActiveAndEnabled() || mask->IsDestroying()) continue;
            const Rect r = mask->worldRect();
            if (!any) {
                clip = r;
                any = true;
            } else {
                const float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
                const float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
                // Masks that don't overlap give an empty rectangle, not a negative one: x spans 0
                // to 10 and 20 to 30 give x0 = 20 and x1 = 10, so the width becomes 0.
                clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            }
        }
    }
    return any;
}

}  // namespace Engine::UI
