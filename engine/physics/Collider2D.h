#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

// World-space bounding box of a collider.
struct Bounds2D {
    Vector2 min{}, max{};
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Base of the 2D colliders. A collider takes part in the queries of Physics2D while it is active and
// enabled; its shape follows its object's transform (position, z rotation and scale) and its offset.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // True when the world point lies inside the shape or on its edge.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Where a ray (unit direction) first meets the shape within maxDistance: distance along the ray and the
    // surface normal there. A ray that starts inside meets it at distance 0 with the normal against it.
    virtual bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                              Vector2& normal) const = 0;
    virtual Bounds2D bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    Vector2 offset_{};
    int worldIndex_ = -1;  // place in the world's list while registered
    uint64_t serial_ = 0;  // registration order, which breaks ties between equal hits
};

}  // namespace Engine
