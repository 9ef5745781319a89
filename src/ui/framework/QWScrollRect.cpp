/*
 * Adds drag hooks and a bounded drag to the scroll view. In bounded mode OnDrag bypasses the base
 * drag and moves this rect by the pointer delta times BoundaryScale. That factor comes from how
 * far an edge has pulled inside the visible area, passed through the shared attenuation curve.
 */
#include "ui/framework/QWScrollRect.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/Debuger.h"
#include "core/GameUtility.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

namespace {
float Clamp01(float v) {
    // std::clamp would hand a NaN through, so it is turned into 0, the curve's start.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void QWScrollRect::SetBounds(bool boundary, Engine::Vector2 min, Engine::Vector2 max) {
    useBoundary = boundary;
    bound_min = min;
    bound_max = max;
}

float QWScrollRect::GetAttenuation(float percentage) {
    return Curves::I()->AttenuationCurve.Evaluate(percentage);
}

void QWScrollRect::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    if (beginDragAction) beginDragAction();
    ScrollRect::OnBeginDrag(eventData);
}

void QWScrollRect::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (endDragAction) endDragAction();
    ScrollRect::OnEndDrag(eventData);
}

// Each axis looks at one edge first and at the opposite one only if the first shows no gap. The
// limits are measured from the rect's centre before scaling, so bound_max should exceed half the
// size and bound_min lie below minus half of it.
Engine::Vector2 QWScrollRect::BoundaryScale() {
    Engine::UI::RectTransform* self = rectTransform();
    Engine::UI::RectTransform* view = viewRect();
    const Engine::Vector2 size = self->rect().size();
    const Engine::Vector2 pos = self->anchoredPosition();
    const Engine::Vector3 scale = self->localScale();
    float kx = 1.0f, ky = 1.0f;

    const float hs = GameUtility::RealHeight() / 2;
    const float top = std::fabs(view->offsetMax().y);
    const float bottom = std::fabs(view->offsetMin().y);
    // Distance from the visible top down to the rect's top edge. With hs 960, top 60, pos.y -150,
    // size.y 2000 and scale 1 it is 900 + 150 - 1000 = 50; a bound_max.y of 1200 makes the ratio
    // 50 / 200 = 0.25.
    const float gapTop = (hs - top) - pos.y - size.y / 2 * scale.y;
    if (gapTop > 0) {
        ky = 1 - GetAttenuation(Clamp01(gapTop / (scale.y * (bound_max.y - size.y / 2))));
    } else {
        const float gapBottom = -pos.y - (hs - bottom) + size.y / 2 * scale.y;
        // Gap and divisor are both negative here, so the ratio is positive: -50 / (1000 - 1200) =
        // 0.25.
        if (gapBottom < 0)
            ky = 1 - GetAttenuation(Clamp01(gapBottom / (scale.y * (size.y / 2 + bound_min.y))));
    }

    const float vw = view->rect().width;
    const float gapRight = vw / 2 - pos.x - size.x / 2 * scale.x;
    if (gapRight > 0) {
        kx = 1 - GetAttenuation(Clamp01(gapRight / (scale.x * (bound_max.x - size.x / 2))));
    } else {
        const float gapLeft = -pos.x - vw / 2 + size.x / 2 * scale.x;
        if (gapLeft < 0) kx = 1 - GetAttenuation(Clamp01(gapLeft / (scale.x * (size.x / 2 + bound_min.x))));
    }
    return {kx, ky};
}

void QWScrollRect::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (Engine::Input::touchCount() > 1) return;
    if (!useBoundary) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    Engine::UI::RectTransform* self = rectTransform();
    const Engine::Vector2 pos = self->anchoredPosition();
    // Taken from the position before this move and regardless of direction, so dragging back is
    // damped too.
    const Engine::Vector2 k = BoundaryScale();
    const Engine::Vector2 d = eventData.delta;
    Debuger::LogFormat(1,
                       "位置：curPos:({0:F2}, {1:F2})   delta:({2:F2}, {3:F2})  deltaScale:({4:F2}, {5:F2})",
                       pos.x, pos.y, d.x, d.y, k.x, k.y);
    self->SetAnchoredPosition({pos.x + k.x * d.x, pos.y + k.y * d.y});
}

}  // namespace Brenlow::UI
