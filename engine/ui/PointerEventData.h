#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class BaseRaycaster;

// One object under a screen point, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;  // place in the result list when it was added
    int depth = 0;       // painting index (UI graphics)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

// What every event carries.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger, or the mouse for the wheel), kept and updated in place while it is down.
class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;       // now, screen pixels
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where it went down
    Vector2 scrollDelta;    // wheel notches, y up
    InputButton button = InputButton::Left;

    RaycastResult pointerCurrentRaycast;  // the topmost hit now
    RaycastResult pointerPressRaycast;    // the topmost hit at the press

    Ref<GameObject> pointerEnter;     // the object it is over
    Ref<GameObject> pointerPress;     // the object that took the press (and may get the click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object that will get (or gets) the drag

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;  // unscaled seconds of the last press

    const Camera* pressEventCamera() const;
    const Camera* enterEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

}  // namespace Engine::UI
