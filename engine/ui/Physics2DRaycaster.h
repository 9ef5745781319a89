#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/ui/BaseRaycaster.h"

namespace Engine::UI {

// The event system's module for 2D physics bodies: casts the event camera's ray through the pointer and
// reports every collider hit, nearest first, with the sorting layer and order of the renderer on the
// collider's object (0 and 0 without one), so that sprites and skeletons drawn on top come first.
class Physics2DRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // The camera on this object, or the main camera.
    const Camera* eventCamera() const override;

    // Layers whose colliders are seen (bit n for layer n); all by default.
    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    // At most this many hits per cast; 0: no limit.
    int maxRayIntersections() const { return maxHits_; }
    void SetMaxRayIntersections(int n) { maxHits_ = n < 0 ? 0 : n; }

protected:
    // The result of one hit seen from `eye` through the screen point, placed at `index` (no sorting data).
    RaycastResult MakeResult(const RaycastHit2D& hit, Vector3 eye, Vector2 screen, float index);
    // The ray of the event camera through the screen point; false when the point is off its view.
    bool PointerRay(const Camera& cam, Vector2 screen, Ray& ray) const;

private:
    int eventMask_ = -1;
    int maxHits_ = 0;
    std::vector<RaycastHit2D> hits_;
};

}  // namespace Engine::UI
