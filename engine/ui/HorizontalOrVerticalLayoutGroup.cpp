/*
 * Lays children out in a row or a column, using one pair of methods for both directions.
 * CalcAlongAxis adds up the children's minimum, preferred and flexible sizes and stores the totals
 * for an axis. SetChildrenAlongAxis reads those totals back to share out the real size, so it
 * needs CalcAlongAxis to have run for the same axis with the same settings. Both get each child's
 * values from GetChildSizes, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
float At(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}

// Shared by the boolean setters, which pass a reference to the member to change; the layout is
// marked dirty only on a real change.
void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size isn't controlled reports its current size as both minimum and preferred,
    // so interpolating between them leaves it unchanged. Only force expand can then give it a
    // larger cell.
    if (!controlSize) {
        min = At(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = control_[axis];
    const bool useScale = useScale_[axis];
    const bool forceExpand = forceExpand_[axis];
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    // True when this axis crosses the direction the children run in: axis 0 of a vertical group or
    // axis 1 of a horizontal one.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float s = At(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the run the children don't add up; the largest one plus padding decides.
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, so the last one is removed. An empty group added
    // none and keeps just its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may prefer less than its minimum. Keeping the preferred total at or above the
    // minimum means the interpolation in SetChildrenAlongAxis never divides by a negative range.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = At(self->rect().size(), axis);
    const bool controlSize = control_[axis];
    const bool useScale = useScale_[axis];
    const bool forceExpand = forceExpand_[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());

    if (alongOtherAxis) {
        const float inner = size - pad;
        for (int i = 0; i < count; ++i) {
            RectTransform* child = children[static_cast<size_t>(i)];
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? At(child->localScale(), axis) : 1.0f;
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. For an inner size of 180, minimum 50 and preferred 120,
            // the result is 120, or 180 if flexible; an inner size of 30 gives 50, which
            // overflows.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is shifted inside its cell: a child of 100 in a
                // cell of 180 with alignment 0.5 moves by 40.
                const float offsetInCell = (required - At(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total goes to the flexible children in proportion, or, if there
    // are none, moves the whole run by the alignment. A surplus of 60 over a flexible total of 3
    // gives 20 per unit, so a child with flexible 2 grows by 40. Padding is subtracted because
    // GetStartOffset is given the content size alone.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far every child goes from minimum to preferred. A size of 250 between totals of 200 and
    // 300 gives 0.5, so a child with 40 and 100 gets 70. Equal totals skip the division by zero
    // and leave 0.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int n = 0; n < count; ++n) {
        // Reversing changes only which child is taken next; positions still advance from the left
        // or top.
        RectTransform* child = children[static_cast<size_t>(reverse_ ? count - 1 - n : n)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? At(child->localScale(), axis) : 1.0f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - At(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, because the totals were also summed from scaled sizes.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Engine::UI
