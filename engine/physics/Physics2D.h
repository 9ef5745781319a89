#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

class GameObject;
class Transform;

// One collider met by a query.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;  // along the ray; 0 for point tests
    float fraction = 0.0f;  // distance / the query's length (0 when it had none)

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

// Which colliders a query sees; the default sees all.
struct ContactFilter2D {
    bool useLayerMask = false;
    int layerMask = -1;

    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    int Mask() const { return useLayerMask ? layerMask : -1; }
};

// Queries over the active colliders of the current runtime. Every query returns all hits, nearest first;
// hits at equal distance come nearest the camera first (smaller z), then in the order the colliders were
// enabled. A layer mask has bit n set for objects on layer n.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Colliders that contain the point.
    static std::vector<RaycastHit2D> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);

    // Colliders met by a ray from origin within distance. A zero direction is a point test at the origin.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = AllLayers);
    // The same into a caller's buffer: the nearest results.size() hits; returns how many were written.
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance = Infinity);

    // Colliders met by a 3D ray (a camera's ray through a screen point): each collider is tested where the
    // ray crosses the plane of its object's z; the distance is measured along the 3D ray.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = AllLayers);
    static int GetRayIntersection(const Ray& ray, std::span<RaycastHit2D> results, float distance = Infinity,
                                  int layerMask = AllLayers);
};

// The runtime's set of active colliders.
class Physics2DWorld : public RuntimeService {
public:
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    void QueryPoint(Vector2 point, int layerMask, std::vector<RaycastHit2D>& out) const;
    void QueryRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                  std::vector<RaycastHit2D>& out) const;
    void QueryRay3D(const Ray& ray, float distance, int layerMask, std::vector<RaycastHit2D>& out) const;

private:
    static void Sort(std::vector<RaycastHit2D>& hits);
    std::vector<Collider2D*> colliders_;
    uint64_t nextSerial_ = 1;
};

}  // namespace Engine
