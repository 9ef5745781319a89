/*
 * Binds three 2D physics queries to callable members, so that a caller can test each one before
 * using it.
 */
#include "devtools/input/KVReflectionMethodsCache.h"

KVReflectionMethodsCache::KVReflectionMethodsCache() {
    raycast2D = [](Engine::Vector2 origin, Engine::Vector2 direction, float distance, int layerMask) {
        // Queries all hits but returns only the first, or a default hit when there are none.
        const std::vector<Engine::RaycastHit2D> hits =
            Engine::Physics2D::RaycastAll(origin, direction, distance, layerMask);
        return hits.empty() ? Engine::RaycastHit2D{} : hits.front();
    };
    getRayIntersectionAll = [](const Engine::Ray& ray, float distance, int layerMask) {
        return Engine::Physics2D::GetRayIntersectionAll(ray, distance, layerMask);
    };
    // Fills the caller's buffer and returns a count, so the storage stays with the caller.
    getRayIntersectionAllNonAlloc = [](const Engine::Ray& ray, std::span<Engine::RaycastHit2D> results,
                                       float distance, int layerMask) {
        return Engine::Physics2D::GetRayIntersection(ray, results, distance, layerMask);
    };
}

KVReflectionMethodsCache& KVReflectionMethodsCache::Singleton() {
    // Built on the first call and shared by all later ones.
    static KVReflectionMethodsCache cache;
    return cache;
}
