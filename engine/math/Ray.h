#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A half-line: an origin and a unit direction.
struct Ray {
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
