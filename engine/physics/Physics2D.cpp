/*
 * Keeps a flat list of registered colliders and answers point, ray and 3D ray queries by testing
 * them one by one, then sorting the hits. The Physics2D functions fetch the world from the runtime
 * and forward to it; without a runtime they report no hits. The list holds plain pointers, so a
 * collider has to be removed before it is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// A collider without a game object counts as layer 0. Mask 5 (binary 101) accepts layers 0 and 2.
bool InMask(const Collider2D* c, int layerMask) {
    const int layer = c->gameObject() ? c->gameObject()->layer() : 0;
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // match no mask.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

Physics2DWorld* World() {
    return Runtime::Exists() ? &Runtime::Current().Service<Physics2DWorld>() : nullptr;
}

// The hits arrive sorted, so a short results span keeps the nearest ones. The return value is the
// number written, not the number found.
int CopyNearest(const std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> results) {
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace

// --- world ---

void Physics2DWorld::Add(Collider2D* c) {
    if (c->worldIndex_ >= 0) return;
    c->worldIndex_ = static_cast<int>(colliders_.size());
    // Each registration takes a new serial, so a collider that is disabled and enabled again goes
    // behind the others in a tie.
    c->serial_ = nextSerial_++;
    colliders_.push_back(c);
}

void Physics2DWorld::Remove(Collider2D* c) {
    const int i = c->worldIndex_;
    if (i < 0 || i >= static_cast<int>(colliders_.size()) || colliders_[i] != c) return;
    // The last collider fills the gap, which avoids shifting the list: removing A from A, B, C
    // leaves C, B. List order is therefore not registration order, and Sort has to use the
    // serials.
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = i;
    colliders_.pop_back();
    // Has to follow the index update above: when c is itself the last entry, that update writes i
    // back into c.
    c->worldIndex_ = -1;
}

void Physics2DWorld::Sort(std::vector<RaycastHit2D>& hits) {
    if (hits.size() < 2) return;
    struct Key {
        float distance, z;
        uint64_t serial;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(hits.size());
    // Reads each transform once per hit rather than in every comparison.
    for (size_t i = 0; i < hits.size(); ++i)
        keys.push_back(
            {hits[i].distance, hits[i].collider->transform()->position().z, hits[i].collider->serial_, i});
    // Nearest first, then lower z, then earlier registration. Serials differ between colliders, so
    // the order is fully settled although std::sort is not stable.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.z != b.z) return a.z < b.z;
        return a.serial < b.serial;
    });
    std::vector<RaycastHit2D> sorted;
    sorted.reserve(hits.size());
    for (const Key& k : keys) sorted.push_back(hits[k.index]);
    hits.swap(sorted);
}

void Physics2DWorld::QueryPoint(Vector2 point, int layerMask, std::vector<RaycastHit2D>& out) const {
    out.clear();
    for (Collider2D* c : colliders_) {
        if (!InMask(c, layerMask) || c->IsDestroying()) continue;
        if (!c->bounds().Contains(point) || !c->OverlapPoint(point)) continue;
        // Point hits all have distance 0, so z and then registration decide their order.
        out.push_back({c, point, Vector2{}, 0.0f, 0.0f});
    }
    Sort(out);
}

void Physics2DWorld::QueryRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& out) const {
    // A unit direction makes d a world distance that can be compared with the limit.
    const Vector2 dir = direction.Normalized();
    // Without a direction the ray shrinks to its origin and becomes a point query.
    if (dir.SqrMagnitude() == 0.0f) {
        QueryPoint(origin, layerMask, out);
        return;
    }
    out.clear();
    const bool finite = std::isfinite(distance);
    for (Collider2D* c : colliders_) {
        if (!InMask(c, layerMask) || c->IsDestroying()) continue;
        float d = 0.0f;
        Vector2 n{};
        if (!c->IntersectRay(origin, dir, distance, d, n)) continue;
        // The last value is the share of the ray used: 2.5 of 10 gives 0.25. An infinite or zero
        // length gives 0 instead of a meaningless division.
        out.push_back({c, origin + dir * d, n, d, finite && distance > 0.0f ? d / distance : 0.0f});
    }
    Sort(out);
}

void Physics2DWorld::QueryRay3D(const Ray& ray, float distance, int layerMask,
                                std::vector<RaycastHit2D>& out) const {
    out.clear();
    const Vector3 dir = ray.direction;
    const bool finite = std::isfinite(distance);
    for (Collider2D* c : colliders_) {
        if (!InMask(c, layerMask) || c->IsDestroying()) continue;
        const float z = c->transform()->position().z;
        float t = 0.0f;
        // A ray parallel to the collider's plane has no single crossing. If it lies in that plane,
        // t stays 0 and only its origin is tested against the shape.
        if (std::fabs(dir.z) < 1e-8f) {
            if (std::fabs(ray.origin.z - z) > 1e-5f) continue;  // a ray in another plane never crosses it
        } else {
            // Where the ray crosses the collider's z plane: from z = -10 with dir.z = 1 to a
            // collider at z = 2, t = 12. A negative t lies behind the origin.
            t = (z - ray.origin.z) / dir.z;
            if (t < 0.0f) continue;
        }
        if (t > distance) continue;
        const Vector3 p3 = ray.GetPoint(t);
        const Vector2 p{p3.x, p3.y};
        if (!c->bounds().Contains(p) || !c->OverlapPoint(p)) continue;
        // The normal is the x and y part of the reversed ray, not an edge normal; a ray straight
        // along z gives a zero vector.
        out.push_back({c, p, Vector2{-dir.x, -dir.y}, t, finite && distance > 0.0f ? t / distance : 0.0f});
    }
    Sort(out);
}

// --- queries ---

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto* w = World()) w->QueryPoint(point, layerMask, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const auto hits = OverlapPointAll(point, layerMask);
    // With all distances 0, the front hit is the collider with the lowest z.
    return hits.empty() ? nullptr : hits.front().collider;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto* w = World()) w->QueryRay(origin, direction, distance, layerMask, hits);
    return hits;
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance) {
    // All hits are collected and sorted before the cut to the span's size, so a small span does
    // not shorten the search.
    return CopyNearest(RaycastAll(origin, direction, distance, filter.Mask()), results);
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto* w = World()) w->QueryRay3D(ray, distance, layerMask, hits);
    return hits;
}

int Physics2D::GetRayIntersection(const Ray& ray, std::span<RaycastHit2D> results, float distance,
                                  int layerMask) {
    return CopyNearest(GetRayIntersectionAll(ray, distance, layerMask), results);
}

}  // namespace Engine
