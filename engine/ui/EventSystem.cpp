/*
 * Turns touches and the mouse wheel into enter, exit, press, click, drag, drop and scroll events.
 * For each touch, Process asks the registered raycasters what lies under it and hands the topmost
 * hit to the press, release and drag steps. These keep their state per finger in pointers_, where
 * an entry lasts from the first touch to the release or cancellation. Handlers can destroy objects
 * or change the selection while events are being sent, so several targets are read again after an
 * event.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/private/ExecuteEvents.h"

namespace Engine::UI {

namespace {

constexpr double kMultiClickSeconds = 0.3;

// Topmost first: module priority, sorting layer and order, depth within one drawing, distance, order found.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* ma = a.module.Get();
    const BaseRaycaster* mb = b.module.Get();
    // Cameras and priorities differ only between modules, so hits of one module go straight to the
    // comparisons below.
    if (ma && mb && ma != mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        // Between two different cameras, the one with the greater depth is on top, before any
        // priority is looked at.
        if (ca && cb && ca != cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ma->sortOrderPriority() != mb->sortOrderPriority())
            return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are comparable only under one root raycaster, since separate drawings each count from
    // 0.
    if (a.depth != b.depth && ma && mb && ma->rootRaycaster() == mb->rootRaycaster())
        return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// A null go has no ancestors and gives false, which EnterAndExit relies on when the pointer is
// over nothing.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

}  // namespace

EventSystem::EventSystem() {
    // The callback captures this, so the destructor has to remove it by its token.
    token_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [this] { Process(); });
}

EventSystem::~EventSystem() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(token_);
}

EventSystem* EventSystem::current() {
    return Runtime::Exists() ? &Runtime::Current().Service<EventSystem>() : nullptr;
}

// Unlike current, may also return null while a runtime exists, so callers that are shutting down
// use this one.
EventSystem* EventSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindService<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool on) {
    if (on == enabled_) return;
    // Every held finger is released as cancelled first, so pressed objects get their pointer up
    // and running drags their end, without clicks.
    if (!on) CancelAll();
    enabled_ = on;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (go == selected_.Get()) return;
    BaseEventData data;
    GameObject* old = selected_.Get();
    // Set before the events go out, so an OnDeselect handler already sees the new selection.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // An OnDeselect handler may have selected something else or destroyed go; then go gets no
    // OnSelect.
    if (go && selected_.Get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
}

void EventSystem::RegisterRaycaster(BaseRaycaster* r) {
    // A raycaster listed twice would report each of its hits twice.
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}

void EventSystem::UnregisterRaycaster(BaseRaycaster* r) {
    std::erase(raycasters_, r);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    const std::vector<BaseRaycaster*> modules = raycasters_;  // a module may go away while others run
    // Taken before any module runs, so one destroyed by an earlier module reads as null and is
    // skipped.
    std::vector<Ref<BaseRaycaster>> alive(modules.begin(), modules.end());
    for (const Ref<BaseRaycaster>& m : alive)
        if (BaseRaycaster* r = m.Get(); r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), Above);
}

// Uses a local probe, so asking does not disturb the state of any finger.
GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    PointerEventData probe;
    probe.pointerId = -2;
    probe.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(probe, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

// A negative id asks about any finger; otherwise just the one with that id counts.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& p : pointers_)
        if ((pointerId < 0 || p->pointerId == pointerId) && p->pointerEnter.Get()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    for (const auto& p : pointers_)
        if (p->pointerId == pointerId) return p.get();
    return nullptr;
}

// Finds or creates the data of a finger. Entries are held by unique_ptr, so a returned reference
// survives growth of the vector and ends with RemovePointer.
PointerEventData& EventSystem::Pointer(int id) {
    for (auto& p : pointers_)
        if (p->pointerId == id) return *p;
    pointers_.push_back(std::make_unique<PointerEventData>());
    pointers_.back()->pointerId = id;
    return *pointers_.back();
}

void EventSystem::RemovePointer(int id) {
    std::erase_if(pointers_, [id](const std::unique_ptr<PointerEventData>& p) { return p->pointerId == id; });
}

// The selected object is updated first, then vanished fingers are ended, then current touches and
// the wheel are handled.
void EventSystem::Process() {
    if (!enabled_) return;
    if (GameObject* sel = selected_.Get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }

    // Fingers the input no longer reports (a script stopped, the system was paused) end as cancelled.
    for (size_t i = pointers_.size(); i-- > 0;) {
        // Walking from the end lets RemovePointer erase this entry without shifting those still to
        // be visited.
        const int id = pointers_[i]->pointerId;
        if (!Input::FindTouch(id)) {
            ProcessRelease(*pointers_[i], true);
            RemovePointer(id);
        }
    }

    // A copy, so the list stays fixed while handlers run.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        PointerEventData& data = Pointer(t.fingerId);
        data.Reset();
        data.position = t.position;
        data.delta = pressed ? Vector2{} : t.deltaPosition;
        data.scrollDelta = {};
        data.button = InputButton::Left;
        RaycastAll(data, scratch_);
        if (!scratch_.empty())
            data.pointerCurrentRaycast = scratch_.front();
        else
            data.pointerCurrentRaycast.Clear();

        if (pressed) ProcessPress(data);
        if (released) {
            // The data must be released before it is removed, because pointers_ owns it.
            ProcessRelease(data, t.phase == TouchPhase::Canceled);
            RemovePointer(t.fingerId);
        } else {
            // Hover is brought up to date before the drag, so drag handlers see the object now
            // under the finger.
            EnterAndExit(data, data.pointerCurrentRaycast.gameObject.Get());
            ProcessDrag(data);
        }
    }

    // The wheel has its own event data outside pointers_, so scrolling causes no enter, press or
    // drag and does not count in IsPointerOverGameObject.
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.SqrMagnitude() > 0.0f) {
        wheel_.Reset();
        wheel_.pointerId = -1;
        wheel_.position = Input::mousePosition();
        wheel_.scrollDelta = wheel;
        RaycastAll(wheel_, scratch_);
        if (!scratch_.empty()) {
            wheel_.pointerCurrentRaycast = scratch_.front();
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(scratch_.front().gameObject.Get(), wheel_,
                                                            &IScrollHandler::OnScroll);
        }
        wheel_.pointerCurrentRaycast.Clear();
    }
}

// Starts a press: clears what an earlier gesture left, then finds the press target and the drag
// target separately.
void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    // ProcessDrag measures the drag threshold from this point.
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere than on the selected object's selectable ends its selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get())
        SetSelectedGameObject(nullptr);

    // Done before the pointer down, so objects hear that they were entered before they are
    // pressed.
    EnterAndExit(data, over);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not pointer down still becomes the press target; without
    // this, ProcessRelease would have no press to match and send no click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const double now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    // May differ from the press target: for a button inside a draggable list, the button is
    // pressed and the list is the drag target.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Ends a press in a fixed order: pointer up, then click or drop, then end of drag, then exit. A
// cancelled one sends neither click nor drop.
void EventSystem::ProcessRelease(PointerEventData& data, bool cancelled) {
    GameObject* over = cancelled ? nullptr : data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again because the OnPointerUp handler may have destroyed the object.
    GameObject* press = data.pointerPress.Get();
    // The object that took the press must also be the click handler found under the lifted finger,
    // so sliding off a button before lifting gives no click.
    if (!cancelled && press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    } else if (!cancelled && data.pointerDrag.Get() && data.dragging) {
        // Sent before the drag ends, so the receiver can still read the dragged object from
        // pointerDrag.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    }
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();

    // A press that stayed below the drag threshold never got OnBeginDrag, so it gets no OnEndDrag
    // either.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();

    EnterAndExit(data, nullptr);  // a lifted finger is over nothing
}

// Does nothing until the finger moves. The first move past the threshold sends OnBeginDrag and
// goes on to OnDrag in the same call.
void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Compares squared lengths, avoiding a root. With a threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100 and just starts the drag.
        const float threshold = static_cast<float>(dragThreshold_);
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
            // Set after OnBeginDrag, so that handler still sees dragging as false.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // The press became a drag of something else: the pressed object is let go without a click.
        if (GameObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        // With the click ruled out, the release takes the drop branch instead.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again, since the handlers called above may have destroyed the dragged object.
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

// Moving from A to its sibling B under one panel exits A and enters B; the panel holds both and
// hears nothing. With a null over, the old object and all its parents are exited.
void EventSystem::EnterAndExit(PointerEventData& data, GameObject* over) {
    GameObject* old = data.pointerEnter.Get();
    if (old == over) return;
    // Exit every object from the old one up that does not hold the new one; enter the new one's branch up
    // to what both share.
    for (GameObject* g = old; g && !IsAncestorOrSelf(g, over); g = g->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
    // Changed between the two walks: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = over;
    for (GameObject* g = over; g && !IsAncestorOrSelf(g, old); g = g->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::CancelAll() {
    for (auto& p : pointers_) ProcessRelease(*p, true);
    pointers_.clear();
}

}  // namespace Engine::UI
