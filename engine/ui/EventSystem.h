#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class BaseRaycaster;

// Turns the frame's touches into pointer events on the objects under them. Every frame, after input and
// before the components' Update, each finger is raycast through the enabled raycaster modules and the
// topmost result gets:
//   down          at the press (bubbling up to the first handler; a click handler above takes the press
//                 when no down handler does)
//   begin drag,   once the finger moved pixelDragThreshold from the press, to the first drag handler
//   drag          above the pressed object; from then on the pressed object gets its up and no click
//   up, click     at the release; the click only when the release is over the object that took the press
//                 and the press did not turn into a drag; a cancelled touch never clicks
//   end drag      after the release of a drag
// The mouse wheel scrolls the object under the mouse. The selected object hears every frame.
class EventSystem : public RuntimeService {
public:
    EventSystem();
    ~EventSystem() override;

    // The current runtime's event system, made on first use; null without a runtime.
    static EventSystem* current();
    static EventSystem* Find();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Every enabled module's hits under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The topmost object under a screen point, or null.
    GameObject* RaycastTop(Vector2 screenPoint);
    // Whether a finger that is down (or, with -1, any finger) is over an object some module hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer of a finger that is down, or null.
    const PointerEventData* GetPointer(int pointerId) const;

    void RegisterRaycaster(BaseRaycaster* r);
    void UnregisterRaycaster(BaseRaycaster* r);
    const std::vector<BaseRaycaster*>& raycasters() const { return raycasters_; }

    // One frame of event processing (run by the runtime in its early-update phase).
    void Process();

private:
    PointerEventData& Pointer(int id);
    void RemovePointer(int id);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool cancelled);
    void ProcessDrag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, GameObject* over);
    void CancelAll();

    int token_ = 0;
    bool enabled_ = true;
    int dragThreshold_ = 10;
    Ref<GameObject> selected_;
    std::vector<BaseRaycaster*> raycasters_;
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    PointerEventData wheel_;
    std::vector<RaycastResult> scratch_;
};

}  // namespace Engine::UI
