#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Clips the graphics at and below its object to its rectangle, for drawing and for hits.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The rectangle in world space (the bounds of its world corners).
    Rect worldRect() const;
    // The intersection of the enabled masks at and above `go` in world space; false when none clips it.
    static bool ClipRectFor(const GameObject* go, Rect& clip);
};

}  // namespace Engine::UI
