#pragma once

#include <climits>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// A module the event system asks for the objects under a pointer: UI graphics of a canvas, 2D physics
// bodies through a camera... Raycasters take part while they are enabled. Results of all modules are
// sorted together: by module priority first (higher first), then by sorting layer and order, by depth
// within one module, and by distance.
class BaseRaycaster : public UIBehaviour {
public:
    // Appends the hits of this module under the pointer, nearest first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera through which this module sees (null: screen space).
    virtual const Camera* eventCamera() const { return nullptr; }
    // Modules of higher priority are above those of lower priority.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // Results of modules that share a root raycaster compare by depth.
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
