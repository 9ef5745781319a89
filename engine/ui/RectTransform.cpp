/*
 * Keeps a UI rectangle's size and local position in step with its parent's rectangle. Changed
 * layout values are stored first, then the placement is derived from them; a change of size or
 * pivot goes down to the child rects before the behaviours on the object hear of it. Moves made
 * from outside travel the other way: OnTransformChanged compares the local position with
 * `written_` and turns a difference back into an anchored position. `applying_` keeps the class's
 * own writes out of that path.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/private/UIHierarchy.h"

namespace Engine::UI {

namespace {

template <class Fn>
void ForEachUIBehaviour(GameObject* go, Fn&& fn) {
    if (!go) return;
    // Handlers may add components; walk what is there now.
    std::vector<UIBehaviour*> list;
    go->GetComponents<UIBehaviour>(list);
    for (UIBehaviour* b : list) fn(*b);
}

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// The link to the parent is not copied, so the copy's first OnTransformChanged inside a scene runs
// the full relink. `written_` is copied: while the local position still matches it, the anchored
// layout is kept.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      anchored_(other.anchored_),
      sizeDelta_(other.sizeDelta_),
      pivot_(other.pivot_),
      size_(other.size_),
      written_(other.written_) {}

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Recalculate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    if (p == anchored_) return;
    anchored_ = p;
    ApplyLocalPosition(parentRect());
}

void RectTransform::SetSizeDelta(Vector2 s) {
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    Recalculate();
}

// Recalculate would not do here: a new pivot leaves the size as it was, so the children and
// behaviours would not be told.
void RectTransform::SetPivot(Vector2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    ApplyLocalPosition(parentRect());
    DimensionsChanged();  // the rectangle moved around its origin
}

Vector2 RectTransform::offsetMin() const {
    return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchored_.x + sizeDelta_.x * (1.0f - pivot_.x), anchored_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 d = v - offsetMin();
    const Vector2 size{sizeDelta_.x - d.x, sizeDelta_.y - d.y};
    const Vector2 pos{anchored_.x + d.x * (1.0f - pivot_.x), anchored_.y + d.y * (1.0f - pivot_.y)};
    anchored_ = pos;
    if (size != sizeDelta_) {
        sizeDelta_ = size;
        Recalculate();
    } else {
        ApplyLocalPosition(parentRect());
    }
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    const Vector2 size{sizeDelta_.x + d.x, sizeDelta_.y + d.y};
    const Vector2 pos{anchored_.x + d.x * pivot_.x, anchored_.y + d.y * pivot_.y};
    anchored_ = pos;
    if (size != sizeDelta_) {
        sizeDelta_ = size;
        Recalculate();
    } else {
        ApplyLocalPosition(parentRect());
    }
}

Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& p : c) p = m.MultiplyPoint(p);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Vector2 parentSize = parentRect().size();
    Vector2 sd = sizeDelta_;
    // Recalculate adds the anchors' span back. In a parent 200 wide with anchors 0 and 1, a size
    // of 150 stores -50.
    Set(sd, a, size - Get(parentSize, a) * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, pos = anchored_;
    Set(amin, axis, anchor);
    Set(amax, axis, anchor);
    Set(sd, axis, size);
    const float p = Get(pivot_, axis);
    // The position is that of the pivot, measured from the edge. For the right edge with inset 10,
    // size 100 and pivot 0.5 it is -60, so the element covers -110 to -10.
    Set(pos, axis, end ? -inset - size * (1.0f - p) : inset + size * p);
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchored_ = pos;
    Recalculate();
}

void RectTransform::Stretch() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {};
    anchored_ = {};
    Recalculate();
}

Rect RectTransform::parentRect() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

void RectTransform::ForceUpdateRectTransforms() {
    Recalculate();
}

// The point between the two anchors that the anchored position is measured from, weighted by the
// pivot. Where the anchors coincide, the pivot has no influence.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::ApplyLocalPosition(const Rect& parent) {
    const Vector2 ref = AnchorReference(parent);
    const Vector3 current = localPosition();
    const Vector3 target{ref.x + anchored_.x, ref.y + anchored_.y, current.z};
    // Recorded even when nothing has to be written; otherwise a later OnTransformChanged would
    // take this position for a move from outside.
    written_ = target;
    if (target == current) return;
    applying_ = true;
    SetLocalPosition(target);
    applying_ = false;
}

void RectTransform::Recalculate() {
    const Rect parent = parentRect();
    const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    const bool changed = size != size_;
    // The size is stored and the position applied before anyone is told, because the children read
    // this rectangle through parentRect(). A change of position alone notifies nobody.
    size_ = size;
    ApplyLocalPosition(parent);
    if (changed) DimensionsChanged();
}

// Children are placed first, so a behaviour on this object sees them up to date. The walk goes
// deeper only below children whose own size changes.
void RectTransform::DimensionsChanged() {
    GameObject* go = gameObject();
    if (!go) return;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(go->child(i)->transform())) child->Recalculate();
    ForEachUIBehaviour(go, [](UIBehaviour& b) { b.OnRectTransformDimensionsChange(); });
}

void RectTransform::RelinkSubtree() {
    // Set before Recalculate, so that an OnTransformChanged caused by a handler further down finds
    // the parent already linked and does not start a second relink.
    linkedParent_ = parent();
    linked_ = true;
    Recalculate();
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(go->child(i)->transform())) child->RelinkSubtree();
    ForEachUIBehaviour(go, [](UIBehaviour& b) { b.OnTransformParentChanged(); });
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    GameObject* go = gameObject();
    if (!go || !go->scene()) return;  // still being built (a copy in progress)
    Transform* p = parent();
    const Vector3 local = localPosition();
    if (!linked_ || linkedParent_.Get() != p) {
        // A new parent: a moved transform keeps where it is (anchored position follows); otherwise the
        // anchored layout is kept and placed in the new parent.
        if (local != written_) {
            // parentRect() is already the new parent's here, so the Recalculate in RelinkSubtree
            // arrives at the same local position.
            anchored_ = local.XY() - AnchorReference(parentRect());
            written_ = local;
        }
        UIHierarchy::Changed();
        RelinkSubtree();
        return;
    }
    // With the same parent only the anchored position has to follow; the size does not depend on
    // it, so there is nothing to recompute.
    if (local != written_) {
        anchored_ = local.XY() - AnchorReference(parentRect());
        written_ = local;
    }
}

void RectTransform::OnChildrenChanged() {
    UIHierarchy::Changed();
    ForEachUIBehaviour(gameObject(), [](UIBehaviour& b) { b.OnTransformChildrenChanged(); });
}

// Shared by OnEnable and OnDisable, so behaviours on the parent object hear of a child being
// switched on or off as they do of a change in the list of children.
void RectTransform::NotifyParentOfChildChange() {
    UIHierarchy::Changed();
    GameObject* go = gameObject();
    if (go && go->parent())
        ForEachUIBehaviour(go->parent(), [](UIBehaviour& b) { b.OnTransformChildrenChanged(); });
}

void RectTransform::OnEnable() {
    NotifyParentOfChildChange();
}
void RectTransform::OnDisable() {
    NotifyParentOfChildChange();
}

}  // namespace Engine::UI
