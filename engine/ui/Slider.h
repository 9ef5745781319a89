/*
 * Declares a slider that stores its value in range units and derives the 0 to 1 share, the axis
 * and the direction of travel on demand. The setters for the parts, the direction and the range
 * redraw at once, so callers need no separate refresh, and changing the range may also change the
 * value and notify.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill (stretched up to the value, or a filled
// image's fill amount) and a handle placed at it; pressing or dragging on it sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    // Copies the settings and the value but not the listeners of onValueChanged.
    Slider(const Slider& other);

    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rt);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Clamps and redraws like SetValue; only the event is left out.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // 0 is x and 1 is y, the index that SetAxis and GetAxis take.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True when the minimum lies at the right or the top, where anchors are near 1, so shares must
    // be flipped.
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Direction direction_ = Direction::LeftToRight;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    UIEvent<float> onValueChanged_;
};

}  // namespace Engine::UI
