/*
 * Answers point, ray and bounds queries by taking the rectangle's corners to world space and
 * passing them to Shapes2D as a polygon, so rotation and scale need no special case. The corners
 * are computed on each call, so a moved transform or new size shows at once.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/private/Shapes2D.h"

namespace Engine {

void BoxCollider2D::WorldCorners(Vector2 out[4]) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector2 h = size_ * 0.5f, o = offset();
    // Corners in order around the edge: size (2, 1) with offset (1, 0) gives (0, -0.5), (2, -0.5),
    // (2, 0.5), (0, 0.5).
    const Vector2 local[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(Vector3(local[i])).XY();
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector2 c[4];
    WorldCorners(c);
    return Shapes2D::PolygonContains(c, 4, worldPoint);
}

bool BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                                 Vector2& normal) const {
    Vector2 c[4];
    WorldCorners(c);
    return Shapes2D::PolygonRay(c, 4, origin, direction, maxDistance, distance, normal);
}

Bounds2D BoxCollider2D::bounds() const {
    Vector2 c[4];
    WorldCorners(c);
    return Shapes2D::PolygonBounds(c, 4);
}

}  // namespace Engine
