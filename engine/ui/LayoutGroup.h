#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class RectTransform;

// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
    template <class V>
    void JsonFields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

// Where content sits in a larger space: the text engine's anchors.
using Engine::TextAnchor;

// Base of the groups that place their active children (those not ignoring layout). A group is also a
// layout element: its sizes are what its children need, plus the padding.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

protected:
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of that size (without padding) starts along the axis, from the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child at the top left and places it `pos` from the padded edge along the axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    void SetDirty();

private:
    bool IsRootLayoutGroup() const;

    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace Engine::UI
