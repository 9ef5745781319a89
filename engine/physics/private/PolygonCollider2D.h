#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A simple polygon (convex or not) given by its corners in the object's local space, moved by the offset.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

    bool OverlapPoint(Vector2 worldPoint) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                      Vector2& normal) const override;
    Bounds2D bounds() const override;

private:
    void WorldPoints(std::vector<Vector2>& out) const;
    std::vector<Vector2> points_;
    mutable std::vector<Vector2> scratch_;
};

}  // namespace Engine
