#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

// The engine's one random source (xoshiro128**). Seeded, it repeats the same draws on every machine; never
// seeded, it starts from the clock, so every run differs.
class Random {
public:
    static void InitState(uint64_t seed);
    // Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
    // A point inside the circle of radius 1 around the origin, uniform over its area.
    static Vector2 InsideUnitCircle();
};

}  // namespace Engine
