#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Places the children in a row or a column, `spacing` apart. Along the other axis each child fills the
// padded space or sits in it by the alignment. With "control size" the group sets the children's sizes
// from their layout values (minimum, preferred, then flexible shares of what is left); otherwise it
// keeps their sizes and only places them. "Force expand" gives every child a flexible share of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { SetFlag(forceExpand_[0], on); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { SetFlag(forceExpand_[1], on); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on) { SetFlag(control_[0], on); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on) { SetFlag(control_[1], on); }
    bool childScaleWidth() const { return useScale_[0]; }
    void SetChildScaleWidth(bool on) { SetFlag(useScale_[0], on); }
    bool childScaleHeight() const { return useScale_[1]; }
    void SetChildScaleHeight(bool on) { SetFlag(useScale_[1], on); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { SetFlag(reverse_, on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void SetFlag(bool& flag, bool on);
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace Engine::UI
