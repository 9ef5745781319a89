/*
 * Treats the collider as a world-space circle whose centre and radius are derived from the
 * transform on each call.
 */
#include "engine/physics/private/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

Vector2 CircleCollider2D::worldCenter() const {
    return transform()->localToWorldMatrix().MultiplyPoint(Vector3(offset())).XY();
}

float CircleCollider2D::worldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // The shape stays a circle under uneven scale by taking the larger axis: radius 0.5 with scale
    // (2, -3) gives 1.5.
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const float r = worldRadius();
    return (worldPoint - worldCenter()).SqrMagnitude() <= r * r;
}

bool CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                                    Vector2& normal) const {
    const Vector2 c = worldCenter();
    const float r = worldRadius();
    const Vector2 oc = origin - c;
    const float cc = oc.SqrMagnitude() - r * r;
    // Starting inside or on the edge is answered here, so below cc > 0 and the nearer root cannot
    // be negative.
    if (cc <= 0.0f) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    // With a unit direction the ray meets the circle where t * t + 2 * b * t + cc = 0. Starting 5
    // left of the centre of a radius 3 circle and heading right: cc = 16, b = -5, disc = 9, t = 5
    // - 3 = 2.
    const float b = Vector2::Dot(oc, direction);
    const float disc = b * b - cc;
    if (b > 0.0f || disc < 0.0f) return false;  // pointing away, or passing by
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    normal = (origin + direction * t - c).Normalized();
    return true;
}

Bounds2D CircleCollider2D::bounds() const {
    const Vector2 c = worldCenter();
    const float r = worldRadius();
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

}  // namespace Engine
