/*
 * Keeps a value within its range and turns it into anchors for the fill and the handle, and turns
 * pointer positions back into a value. Changes from callers and from the pointer meet in Set,
 * which clamps, stores, redraws and notifies; a press or drag gets there through UpdateDrag,
 * SetNormalizedValue and SetValue. Drawing and dragging both work on the value's 0 to 1 share of
 * the range, flipped for the reversed directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float GetAxis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Slider::Slider(const Slider& other)
    : Selectable(other),
      fill_(other.fill_),
      handle_(other.handle_),
      direction_(other.direction_),
      min_(other.min_),
      max_(other.max_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetFillRect(RectTransform* rt) {
    fill_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handle_ = rt;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, so the visuals are updated here as well:
    // raising the maximum from 10 to 20 leaves a value of 5 alone but moves the handle from 0.5 to
    // 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorted so that a range given with its minimum above its maximum still clamps.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    // An empty range has no share to compute, so it counts as 0.
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
            // With a share of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other
            // axis keeps its anchors.
            SetAxis(amin, a, reverse() ? 1.0f - n : 0.0f);
            SetAxis(amax, a, reverse() ? 1.0f : n);
            fill->SetAnchors(amin, amax);
        }
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        const float at = reverse() ? 1.0f - n : n;
        SetAxis(amin, a, at);
        SetAxis(amax, a, at);
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track: the handle's parent, else the fill's parent, else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* h = handle_.Get()) track = RectTransform::Of(h->gameObject()->parent());
    if (!track)
        if (RectTransform* f = fill_.Get()) track = RectTransform::Of(f->gameObject()->parent());
    if (!track) track = rectTransform();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect r = track->rect();
    const int a = axis();
    const float size = GetAxis(r.size(), a);
    if (size <= 0.0f) return;
    // For a track from -100 to 100, a pointer at 50 gives (50 + 100) / 200 = 0.75, or 0.25 when
    // reversed. Past either end the share stays at 0 or 1.
    const float t = Mathf::Clamp01((GetAxis(local, a) - GetAxis(r.min(), a)) / size);
    SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested on each drag event, so a slider made non-interactable during a drag stops following
    // the pointer.
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamped in place rather than through Set, so enabling raises no onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace Engine::UI
