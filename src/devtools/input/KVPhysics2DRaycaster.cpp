/*
 * Casts the event camera's ray through the pointer and appends a result, nearest first, for each
 * hit that has a game object. The physics calls come from the shared KVReflectionMethodsCache, and
 * a call left unbound there ends the cast without results. The intersection limit chooses between
 * a new list of all hits and a buffer reused from cast to cast.
 */
#include "devtools/input/KVPhysics2DRaycaster.h"

#include <algorithm>

#include "core/LogUtil.h"
#include "devtools/input/KVReflectionMethodsCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

KVPhysics2DRaycaster::RaycastHitComparer KVPhysics2DRaycaster::RaycastHitComparer::instance;

int KVPhysics2DRaycaster::RaycastHitComparer::Compare(const Engine::RaycastHit2D& x,
                                                      const Engine::RaycastHit2D& y) const {
    return x.distance < y.distance ? -1 : x.distance > y.distance ? 1 : 0;
}

void KVPhysics2DRaycaster::Raycast(const Engine::UI::PointerEventData& eventData,
                                   std::vector<Engine::UI::RaycastResult>& results) {
    const Engine::Camera* cam = eventCamera();
    if (!cam) return;
    const Engine::Vector2 screen = eventData.position;
    Engine::Ray ray;
    if (!PointerRay(*cam, screen, ray)) return;
    const float distance = Engine::Physics2D::Infinity;  // the camera has no far plane
    constexpr int displayIndex = 0;

    KVReflectionMethodsCache& physics = KVReflectionMethodsCache::Singleton();
    int hitCount = 0;
    const int limit = maxRayIntersections();
    // A limit of 0 means no limit: the query returns its own list, which replaces m_Hits.
    if (limit == 0) {
        if (!physics.getRayIntersectionAll) return;
        m_Hits = physics.getRayIntersectionAll(ray, distance, eventMask());
        hitCount = static_cast<int>(m_Hits.size());
    } else {
        if (!physics.getRayIntersectionAllNonAlloc) return;
        // The size is checked as well as the limit, because an unlimited cast in between leaves
        // m_Hits as long as its own hit list.
        if (m_LastMaxRayIntersections != limit || static_cast<int>(m_Hits.size()) != limit) {
            m_Hits.assign(static_cast<size_t>(limit), Engine::RaycastHit2D{});
            m_LastMaxRayIntersections = limit;
        }
        hitCount = physics.getRayIntersectionAllNonAlloc(ray, m_Hits, distance, eventMask());
    }
    LogUtil::LogError("Raycast", {hitCount, screen.x});
    if (hitCount <= 0) return;
    // Only the first hitCount entries belong to this cast. With a limit of 8 and 3 hits, the other
    // 5 must stay out of the sort and the loop.
    if (hitCount > 1)
        std::sort(m_Hits.begin(), m_Hits.begin() + hitCount, [](const auto& a, const auto& b) {
            return RaycastHitComparer::instance.Compare(a, b) < 0;
        });
    const Engine::Vector3 eye = cam->transform()->position();
    for (int i = 0; i < hitCount; ++i) {
        const Engine::RaycastHit2D& h = m_Hits[static_cast<size_t>(i)];
        Engine::GameObject* go = h.gameObject();
        if (!go) continue;
        // Only a sprite renderer gives sorting data here.
        const Engine::SpriteRenderer* sprite = go->GetComponent<Engine::SpriteRenderer>();
        // The index passed is the list length before the push, so with two results already present
        // the first hit gets 2, and skipped hits leave no gap.
        Engine::UI::RaycastResult r = MakeResult(h, eye, screen, static_cast<float>(results.size()));
        r.sortingLayer = sprite ? sprite->sortingLayerID() : 0;
        r.sortingOrder = sprite ? sprite->sortingOrder() : 0;
        r.displayIndex = displayIndex;
        results.push_back(r);
    }
}
