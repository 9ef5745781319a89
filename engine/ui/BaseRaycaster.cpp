/*
 * Keeps the event system's list of raycasters in step with which ones are enabled, and lets
 * pointer data find the camera of the module that produced a hit.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace Engine::UI {

void BaseRaycaster::OnEnable() {
    if (EventSystem* es = EventSystem::current()) es->RegisterRaycaster(this);
}

void BaseRaycaster::OnDisable() {
    // Find may return null, and then there is no list to leave.
    if (EventSystem* es = EventSystem::Find()) es->UnregisterRaycaster(this);
}

bool RaycastResult::isValid() const {
    return gameObject.Get() != nullptr && module.Get() != nullptr;
}

// Stays with the module hit at the press, even when the pointer has since moved over another one.
const Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

const Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

}  // namespace Engine::UI
