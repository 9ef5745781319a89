#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/ui/Physics2DRaycaster.h"

// Lets pointer events reach objects with 2D colliders: the event camera's ray through the pointer, every
// body hit sorted nearest first, one result each with the sorting data of a sprite renderer on it. Each
// cast writes a developer log line with its hit count. Nothing in the game places one.
class KVPhysics2DRaycaster : public Engine::UI::Physics2DRaycaster {
public:
    // Orders hits by distance along the ray.
    class RaycastHitComparer {
    public:
        static RaycastHitComparer instance;
        int Compare(const Engine::RaycastHit2D& x, const Engine::RaycastHit2D& y) const;
    };

    void Raycast(const Engine::UI::PointerEventData& eventData,
                 std::vector<Engine::UI::RaycastResult>& results) override;

    // The hit array of the latest cast, and the limit it was sized for.
    const std::vector<Engine::RaycastHit2D>& hits() const { return m_Hits; }

private:
    std::vector<Engine::RaycastHit2D> m_Hits;
    int m_LastMaxRayIntersections = 0;
};
