#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"

// The 2D physics ray operations the developer raycaster uses, bound once for the process; an operation
// the physics service lacks stays empty.
class KVReflectionMethodsCache {
public:
    using Raycast2DCallback =
        std::function<Engine::RaycastHit2D(Engine::Vector2, Engine::Vector2, float, int)>;
    using GetRayIntersectionAllCallback =
        std::function<std::vector<Engine::RaycastHit2D>(const Engine::Ray&, float, int)>;
    using GetRayIntersectionAllNonAllocCallback =
        std::function<int(const Engine::Ray&, std::span<Engine::RaycastHit2D>, float, int)>;

    Raycast2DCallback raycast2D;
    GetRayIntersectionAllCallback getRayIntersectionAll;
    GetRayIntersectionAllNonAllocCallback getRayIntersectionAllNonAlloc;

    static KVReflectionMethodsCache& Singleton();

private:
    KVReflectionMethodsCache();
};
