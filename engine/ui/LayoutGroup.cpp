#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/private/UIRoles.h"

namespace Engine::UI {

namespace {
float& Slot(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool IgnoresLayout(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (!(RolesOf(c.get()) & kRoleLayoutIgnorer) || c->IsDestroying() || !c->isActiveAndEnabled())
            continue;
        if (const auto* ig = dynamic_cast<const ILayoutIgnorer*>(c.get()); ig && ig->ignoreLayout())
            return true;
    }
    return false;
}
}  // namespace

void LayoutGroup::SetPadding(RectOffset p) {
    if (p == padding_) return;
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->child(i);
        if (!child->activeInHierarchy() || child->IsDestroying()) continue;
        RectTransform* rt = RectTransform::Of(child);
        if (!rt || IgnoresLayout(child)) continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padded = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? At(rt->rect().size(), axis) : 0.0f;
    const float surplus = available - padded;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 p = rect->anchoredPosition();
    const float size = At(rect->sizeDelta(), axis);
    const float pivot = At(rect->pivot(), axis);
    Slot(p, axis) = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    rect->SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 sd = rect->sizeDelta();
    Slot(sd, axis) = size;
    rect->SetSizeDelta(sd);
    Vector2 p = rect->anchoredPosition();
    const float pivot = At(rect->pivot(), axis);
    Slot(p, axis) = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    rect->SetAnchoredPosition(p);
}

bool LayoutGroup::IsRootLayoutGroup() const {
    const GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    if (!p) return true;
    for (const auto& c : p->components())
        if ((RolesOf(c.get()) & kRoleLayoutGroup) && c->isActiveAndEnabled()) return false;
    return true;
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnDisable() {
    // The group no longer counts: lay out what it belonged to.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (IsRootLayoutGroup()) SetDirty();
}

}  // namespace Engine::UI
