/*
 * Resizes its rectangle to the minimum or preferred layout size, one axis at a time. Setters and
 * callbacks only mark the layout for rebuild; the resizing itself happens in Fit when the layout
 * pass calls it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == fit_[0]) return;
    fit_[0] = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == fit_[1]) return;
    fit_[1] = m;
    SetDirty();
}

// Axis 0 is horizontal and 1 vertical, matching the index into fit_. An unconstrained axis keeps
// its size.
void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                      : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace Engine::UI
