#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

// The placement of a UI element: a rectangle relative to its parent's rectangle.
//
// The anchors (normalised points of the parent's rectangle, min and max) give the part of the parent the
// element follows: where they coincide the element keeps its size, where they differ it stretches with
// the parent. The size is the anchors' span of the parent plus `sizeDelta`. The pivot (normalised point
// of the element) sits `anchoredPosition` away from the anchor point. When the parent's rectangle
// changes, the element follows it at once.
//
// Moving the transform directly (local or world position) moves the anchored position with it.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vector2 p);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    Vector2 size() const { return size_; }
    // Corners in local and world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge, `inset` away from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent with no offsets.
    void Stretch();

    // The parent's rectangle; empty when the parent is no rect transform.
    Rect parentRect() const;

    // Recomputes the placement from the parent now (normally automatic).
    void ForceUpdateRectTransforms();

    // The rect transform of an object, or null.
    static RectTransform* Of(const GameObject* go);

protected:
    void OnTransformChanged() override;
    void OnChildrenChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    // Size and position from the parent; notifies when the rectangle changed.
    void Recalculate();
    void ApplyLocalPosition(const Rect& parent);
    void DimensionsChanged();
    // After a re-parent: every rect below takes its new parent's rectangle and hears of the change.
    void RelinkSubtree();
    void NotifyParentOfChildChange();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchored_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_{100.0f, 100.0f};
    Vector3 written_{};            // the local position last written or read back
    Ref<Transform> linkedParent_;  // the parent the placement was computed for
    bool linked_ = false;
    bool applying_ = false;
};

}  // namespace Engine::UI
