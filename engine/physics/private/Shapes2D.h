#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Engine::Shapes2D {

// Even-odd test; points on an edge count as inside.
bool PolygonContains(const Vector2* pts, size_t n, Vector2 p);
// First meeting of a ray (unit direction) with a polygon's outline within maxDistance; a ray from inside
// meets it at 0 with the normal against the ray.
bool PolygonRay(const Vector2* pts, size_t n, Vector2 origin, Vector2 dir, float maxDistance, float& distance,
                Vector2& normal);
Bounds2D PolygonBounds(const Vector2* pts, size_t n);

}  // namespace Engine::Shapes2D
