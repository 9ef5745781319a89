/*
 * Replaces the scroll view's release speed with one measured over the last one-way stretch of the
 * drag. Each drag event updates the direction and, when it turns, the start time and position; the
 * release divides the distance from there by the time taken.
 */
#include "ui/framework/AutoVelocityScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

void AutoVelocityScrollRect::Awake() {
    ScrollRect::Awake();
    SetHorizontal(false);
    SetDecelerationRate(0.135f);
}

void AutoVelocityScrollRect::Update() {
    // A NaN position would spread into all later layout and scroll arithmetic, so the content goes
    // back to its origin.
    Engine::UI::RectTransform* c = content();
    if (c && std::isnan(c->anchoredPosition().y)) c->SetAnchoredPosition({0, 0});
}

void AutoVelocityScrollRect::Record(const Engine::UI::PointerEventData& eventData) {
    _lastTime = static_cast<float>(Engine::Time::time());
    _lastPos = {eventData.position.x, eventData.position.y, 0};
}

void AutoVelocityScrollRect::OnDrag(Engine::UI::PointerEventData& eventData) {
    const float dy = eventData.delta.y;
    // Rewritten by each event, so the last one before release decides: steps of 30 then 4 give no
    // flick, while -12 counts by its size.
    isDrag = std::fabs(dy) >= dragLimit;
    // A step with no vertical movement matches neither branch and keeps the running stretch.
    if (dy > 0 && _lastForward != 1) {
        _lastForward = 1;
        Record(eventData);
    } else if (dy < 0 && _lastForward != 0) {
        _lastForward = 0;
        Record(eventData);
    }
    ScrollRect::OnDrag(eventData);
}

void AutoVelocityScrollRect::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    // Forgetting the direction makes the first vertical move of the next drag record a fresh
    // start.
    _lastForward = -1;
    if (isDrag) {
        const float t = static_cast<float>(Engine::Time::time()) - _lastTime;
        // A direction change in the release frame leaves no time to divide by: keep the view's own speed.
        if (t > 0) {
            const Engine::Vector2 covered{eventData.position.x - _lastPos.x,
                                          eventData.position.y - _lastPos.y};
            // For example, 120 pixels in 0.25 s give 120 * 2 / 0.25 = 960 pixels per second.
            SetVelocity(covered * (2.0f / t));
        }
    }
    isDrag = false;
    ScrollRect::OnEndDrag(eventData);
}

}  // namespace Brenlow::UI
