/*
 * Answers point, ray and bounds queries by first moving the polygon's corners into world space and
 * then handing them to Shapes2D. The corners are worked out afresh for each query, so a moved
 * object or changed points need no invalidation.
 */
#include "engine/physics/private/PolygonCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/private/Shapes2D.h"

namespace Engine {

void PolygonCollider2D::WorldPoints(std::vector<Vector2>& out) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector2 o = offset();
    // Clearing keeps the capacity, so repeated queries reuse the scratch buffer.
    out.clear();
    out.reserve(points_.size());
    // The offset is added before the matrix, so it turns and scales with the object.
    for (const Vector2& p : points_) out.push_back(m.MultiplyPoint(Vector3(p + o)).XY());
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    WorldPoints(scratch_);
    return Shapes2D::PolygonContains(scratch_.data(), scratch_.size(), worldPoint);
}

bool PolygonCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                                     Vector2& normal) const {
    WorldPoints(scratch_);
    return Shapes2D::PolygonRay(scratch_.data(), scratch_.size(), origin, direction, maxDistance, distance,
                                normal);
}

Bounds2D PolygonCollider2D::bounds() const {
    WorldPoints(scratch_);
    return Shapes2D::PolygonBounds(scratch_.data(), scratch_.size());
}

}  // namespace Engine
