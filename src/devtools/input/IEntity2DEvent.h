#pragma once

#include "engine/math/Vector3.h"

namespace Engine::UI {
class PointerEventData;
}

namespace Quorvel::Event {

// What an Entity2D reports to its one listener.
class IEntity2DEvent {
public:
    virtual ~IEntity2DEvent() = default;
    // `pointerCount`: the pointers still listed after the change.
    virtual void OnPointerDown(Engine::UI::PointerEventData& eventData, int pointerCount) = 0;
    virtual void OnPointerUp(Engine::UI::PointerEventData& eventData, int pointerCount) = 0;
    // `dst`: the world point the object would move to.
    virtual void OnDrag(Engine::UI::PointerEventData& eventData, Engine::Vector3 dst) = 0;
    // Two pointers: their distance over the distance when the gesture took its reference.
    virtual void OnZoom(float dstScale) = 0;
    // Two pointers: one rotation step as Euler angles, z in [0, 360).
    virtual void OnRotate(Engine::Vector3 dst) = 0;
};

}  // namespace Quorvel::Event
