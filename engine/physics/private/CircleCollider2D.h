#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around the offset. Its world radius is the radius times the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    bool OverlapPoint(Vector2 worldPoint) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                      Vector2& normal) const override;
    Bounds2D bounds() const override;

    Vector2 worldCenter() const;
    float worldRadius() const;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
