#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Brenlow::UI {

// A scroll view with begin- and end-drag hooks. With `useBoundary` a drag moves the view itself instead
// of its content, damped by the attenuation curve as it passes the visible area's edges, up to
// `bound_min` / `bound_max` of overshoot. Drags with more than one finger down are ignored.
class QWScrollRect : public Engine::UI::ScrollRect {
public:
    std::function<void()> beginDragAction;
    std::function<void()> endDragAction;
    bool useBoundary = false;
    Engine::Vector2 bound_min;
    Engine::Vector2 bound_max;

    void SetBounds(bool boundary, Engine::Vector2 min, Engine::Vector2 max);
    // The attenuation curve at `percentage` (0 to 1).
    static float GetAttenuation(float percentage);
    // The damping of the bounded drag on each axis for the view where it stands (1: follows the finger).
    Engine::Vector2 BoundaryScale();

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Brenlow::UI
