/*
 * Does the polygon geometry behind the colliders, on plain arrays of corners. Both the point and
 * the ray test walk the closed outline, pairing each corner with the one before it, and the ray
 * test first asks the point test whether it starts inside.
 */
#include "engine/physics/private/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Shapes2D {

namespace {
constexpr float kEdgeEpsilon = 1e-5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.SqrMagnitude();
    // A repeated corner gives a zero-length edge, for which the tests below would accept every
    // point.
    if (len2 <= 0.0f) return ap.SqrMagnitude() <= kEdgeEpsilon * kEdgeEpsilon;
    const float c = Cross(ab, ap);
    // The cross product is the distance to the line times the edge length, so comparing squares
    // needs no root or division.
    if (c * c > kEdgeEpsilon * kEdgeEpsilon * len2) return false;
    const float t = Vector2::Dot(ap, ab);
    return t >= -kEdgeEpsilon && t <= len2 + kEdgeEpsilon;
}
}  // namespace

bool PolygonContains(const Vector2* pts, size_t n, Vector2 p) {
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = pts[i], b = pts[j];
        if (OnSegment(a, b, p)) return true;
        // One end counts as above and the other not, so a corner level with the point is not
        // counted twice. In the square (0,0) to (2,2), point (1,1) has one crossing to its right,
        // at x = 2, and is inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonRay(const Vector2* pts, size_t n, Vector2 origin, Vector2 dir, float maxDistance, float& distance,
                Vector2& normal) {
    if (n < 3) return false;
    if (PolygonContains(pts, n, origin)) {
        distance = 0.0f;
        normal = -dir;
        return true;
    }
    float best = std::numeric_limits<float>::infinity();
    Vector2 bestNormal{};
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        const Vector2 e = b - a;
        const float denom = Cross(dir, e);
        if (std::fabs(denom) < 1e-12f) continue;  // parallel: a grazing ray meets the neighbouring edges
        const Vector2 ao = a - origin;
        // From (-1,1) along (1,0), the edge (0,2) to (0,0) gives t = 1 and u = 0.5.
        const float t = Cross(ao, e) / denom;    // along the ray
        const float u = Cross(ao, dir) / denom;  // along the edge
        if (t < 0.0f || u < -kEdgeEpsilon || u > 1.0f + kEdgeEpsilon) continue;
        if (t < best) {
            best = t;
            Vector2 nrm{e.y, -e.x};
            nrm = nrm.Normalized();
            // Turned against the ray, so the winding of the corners does not matter.
            if (Vector2::Dot(nrm, dir) > 0.0f) nrm = -nrm;
            bestNormal = nrm;
        }
    }
    // The finite check is needed because an infinite maxDistance would let a miss through.
    if (!std::isfinite(best) || best > maxDistance) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

Bounds2D PolygonBounds(const Vector2* pts, size_t n) {
    Bounds2D b;
    if (n == 0) return b;
    b.min = b.max = pts[0];
    for (size_t i = 1; i < n; ++i) {
        b.min.x = std::min(b.min.x, pts[i].x);
        b.min.y = std::min(b.min.y, pts[i].y);
        b.max.x = std::max(b.max.x, pts[i].x);
        b.max.y = std::max(b.max.y, pts[i].y);
    }
    return b;
}

}  // namespace Engine::Shapes2D
