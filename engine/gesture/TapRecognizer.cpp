/*
 * Turns raw touches into taps and long presses once a frame, in the runtime's EarlyUpdate phase. A
 * finger that begins over a SimpleTap, and not over UI, gets a press record; later frames find
 * that record by finger id, void it when the finger strays, and fire the long press while it rests
 * or the tap when it lifts. The pick made at the start is repeated before either event, so the
 * same component must still be the first usable one under the finger. Cameras and targets are held
 * through Ref and tested for null at each use, since they may go away between frames.
 */
#include "engine/gesture/TapRecognizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"

namespace Engine {

namespace {

// Dead entries are pruned on the way, so a null camera only tidies the list. A camera already
// listed keeps its place in the order, and one removal is enough to take it out.
void AddCamera(std::vector<Ref<Camera>>& list, Camera* c) {
    std::erase_if(list, [](const Ref<Camera>& r) { return !r; });
    if (c && std::none_of(list.begin(), list.end(), [c](const Ref<Camera>& r) { return r.Get() == c; }))
        list.push_back(c);
}

void RemoveCamera(std::vector<Ref<Camera>>& list, Camera* c) {
    std::erase_if(list, [c](const Ref<Camera>& r) { return !r || r.Get() == c; });
}

std::vector<Camera*> Live(const std::vector<Ref<Camera>>& list) {
    std::vector<Camera*> out;
    for (const auto& r : list)
        if (Camera* c = r.Get()) out.push_back(c);
    return out;
}

}  // namespace

TapRecognizer::TapRecognizer() {
    token_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [this] { Process(); });
}

TapRecognizer::~TapRecognizer() {
    // The registered callback captures this, so it has to go before the object does, unless the
    // runtime has gone first.
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(token_);
}

void TapRecognizer::AddTouchCamera(Camera* camera) {
    AddCamera(touch_, camera);
}
void TapRecognizer::RemoveTouchCamera(Camera* camera) {
    RemoveCamera(touch_, camera);
}
void TapRecognizer::AddGuiCamera(Camera* camera) {
    AddCamera(gui_, camera);
}
void TapRecognizer::RemoveGuiCamera(Camera* camera) {
    RemoveCamera(gui_, camera);
}
std::vector<Camera*> TapRecognizer::touchCameras() const {
    return Live(touch_);
}
std::vector<Camera*> TapRecognizer::guiCameras() const {
    return Live(gui_);
}

SimpleTap* TapRecognizer::Pick(Vector2 screen, TapGesture& gesture) const {
    std::vector<Camera*> cameras = touchCameras();
    // The main camera steps in only when no registered camera is alive. One that is registered but
    // disabled still counts here, and is skipped in the loop below.
    if (cameras.empty())
        if (Camera* main = Camera::main()) cameras.push_back(main);
    for (Camera* cam : cameras) {
        if (!cam->isActiveAndEnabled()) continue;
        const Rect px = cam->pixelRect();
        // The far edges are excluded: with x 0 and xMax 100, x = 99.5 is inside and x = 100
        // belongs to a neighbouring view.
        if (screen.x < px.x || screen.y < px.y || screen.x >= px.xMax() || screen.y >= px.yMax()) continue;
        const Ray ray(cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f});
        for (const RaycastHit2D& hit :
             Physics2D::GetRayIntersectionAll(ray, Physics2D::Infinity, cam->cullingMask())) {
            SimpleTap* tap = hit.gameObject()->GetComponentInParent<SimpleTap>();
            // A hit without a usable SimpleTap is passed over, so it does not block a tappable
            // object further along the ray. The gesture is filled only on success.
            if (!tap || !tap->isActiveAndEnabled() || tap->IsDestroying()) continue;
            gesture.screenPosition = screen;
            gesture.worldPosition = {hit.point.x, hit.point.y, hit.transform()->position().z};
            gesture.target = tap->gameObject();
            gesture.camera = cam;
            return tap;
        }
    }
    return nullptr;
}

bool TapRecognizer::IsOverUI(Vector2 screen) {
    UI::EventSystem* es = UI::EventSystem::Find();
    if (!es || !es->enabled()) return false;
    UI::PointerEventData probe;
    probe.position = screen;
    std::vector<UI::RaycastResult> hits;
    es->RaycastAll(probe, hits);
    // Map objects seen through a physics module are not UI.
    return std::any_of(hits.begin(), hits.end(), [](const UI::RaycastResult& r) {
        return !dynamic_cast<const UI::Physics2DRaycaster*>(r.module.Get());
    });
}

void TapRecognizer::Process() {
    const double now = Time::unscaledTime();
    for (const Touch& t : Input::touches()) {
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.finger == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            // A press left over under a reused finger id goes before the UI test, so it is gone
            // even when the new touch lands on UI.
            if (it != presses_.end()) presses_.erase(it);
            TapGesture g;
            if (IsOverUI(t.position)) continue;
            if (SimpleTap* tap = Pick(t.position, g))
                presses_.push_back({t.fingerId, tap, t.position, now, false});
            continue;
        }
        if (it == presses_.end()) continue;
        Press& p = *it;
        SimpleTap* tap = p.target.Get();
        const float held = static_cast<float>(now - p.startTime);
        if (!tap || t.phase == TouchPhase::Canceled) {
            presses_.erase(it);
            continue;
        }
        // The flag sticks, so coming back does not revive the press. With the limit at 40, moving
        // from (100, 100) to (130, 140) is 50 pixels and voids it.
        if (Vector2::Distance(t.position, p.start) > tap->maxDistance) p.cancelled = true;  // a drag
        if (t.phase != TouchPhase::Ended) {
            if (!p.cancelled && tap->triggerMode == TapTriggerMode::LongPress && held >= tap->longPressTime) {
                // Set before the pick and the listeners, so a long press that finds UI or another
                // object is used up as well and is not tried again next frame.
                p.cancelled = true;  // once per press
                TapGesture g;
                if (!IsOverUI(t.position) && Pick(t.position, g) == tap) {
                    g.fingerId = t.fingerId;
                    g.duration = held;
                    tap->onLongPress.Invoke(g);
                }
            }
            continue;
        }
        // Erasing invalidates p, so its state is copied first. The record is gone before the
        // listeners run.
        const Press done = p;
        presses_.erase(it);
        if (done.cancelled || tap->triggerMode != TapTriggerMode::SimpleTap || held > tap->maxDuration)
            continue;
        TapGesture g;
        if (IsOverUI(t.position) || Pick(t.position, g) != tap)
            continue;  // lifted off the object, or over UI
        g.fingerId = t.fingerId;
        g.duration = held;
        tap->onTap.Invoke(g);
    }
    // Fingers that vanished without an end (a stopped script) leave no press behind.
    std::erase_if(presses_, [](const Press& p) { return !Input::FindTouch(p.finger); });
}

}  // namespace Engine
