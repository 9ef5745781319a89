#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle of `size` centred on the offset, in the object's local space.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    bool OverlapPoint(Vector2 worldPoint) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                      Vector2& normal) const override;
    Bounds2D bounds() const override;

private:
    void WorldCorners(Vector2 out[4]) const;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace Engine
