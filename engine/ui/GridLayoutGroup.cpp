/*
 * Sizes a grid and places its children in cells of one size. The setters store a changed value and
 * call SetDirty; setting an equal value does nothing. The two CalculateLayoutInput methods turn
 * the child count and the constraint into columns and rows and report the sizes these need.
 * SetCellsAlongAxis then sizes the children for axis 0 and positions them on both axes for axis 1.
 * A flexible grid derives its rows from the current width, so the width has to be settled before
 * the vertical calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::SetStartCorner(Corner c) {
    if (c == startCorner_) return;
    startCorner_ = c;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    if (a == startAxis_) return;
    startAxis_ = a;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 s) {
    if (s == cellSize_) return;
    cellSize_ = s;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    if (c == constraint_) return;
    constraint_ = c;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor in the layout calculations, so it is kept at 1 or more.
    n = std::max(1, n);
    if (n == constraintCount_) return;
    constraintCount_ = n;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // A partly filled column still counts: 7 children in 3 rows give 2.333, so 3 columns. The
        // 0.001 keeps a whole quotient with a slight rounding error from becoming one column too
        // many.
        minColumns = preferredColumns =
            Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // give a root of 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a gap after it, then the last gap is taken off. With padding 20,
    // cells of 100, spacing 10 and 3 columns that is 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        // Spacing is added to the width because the last column needs no gap after it: 320 without
        // padding, for cells of 100 and spacing 10, gives 330.001 / 110, so 3 columns. The small
        // addition keeps an exact fit from being rounded down.
        const int columns =
            std::max(1, Mathf::FloorToInt((width - padding().horizontal() + spacing_.x + 0.001f) /
                                          (cellSize_.x + spacing_.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / columns);
    }
    const float pad = static_cast<float>(padding().vertical());
    const float h = pad + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    // Minimum and preferred height are equal, since the row count is already decided here.
    SetLayoutInputForAxis(h, h, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Sizes go in the horizontal pass; places once both passes know the sizes.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // Both anchors sit on one point, so the size delta set next is the child's whole size
            // and does not vary with the parent's.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns give 2 full rows and 1 partial one,
        // so 3.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A step of zero or less can't be divided by, so the number of cells is then unlimited;
        // the clamps below bring it back to what the children need.
        cellsX =
            cellSize_.x + spacing_.x <= 0.0f
                ? INT_MAX
                : std::max(1, Mathf::FloorToInt((r.width - padding().horizontal() + spacing_.x + 0.001f) /
                                                (cellSize_.x + spacing_.x)));
        cellsY = cellSize_.y + spacing_.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((r.height - padding().vertical() + spacing_.y + 0.001f) /
                                                     (cellSize_.y + spacing_.y)));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The block is measured by the cells in use, not by those that would fit, so that
        // alignment works on the visible grid. With room for 5 columns and only 3 children,
        // actualX is 3, while perMainAxis stays 5.
        actualX = Mathf::Clamp(cellsX, 1, std::max(1, count));
        actualY =
            Mathf::Clamp(cellsY, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, std::max(1, count));
        actualX =
            Mathf::Clamp(cellsX, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis)));
    }
    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used cells, so a right or bottom corner keeps the same block and only
        // reverses the filling: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1.0f);
    }
}

}  // namespace Engine::UI
