#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/private/UIRoles.h"
#include "engine/ui/private/UISystem.h"

namespace Engine::UI {

namespace {

// The enabled components of `go` that play `role` (and so are a T).
template <class T>
void EnabledOf(const GameObject* go, uint32_t role, std::vector<T*>& out) {
    for (const auto& c : go->components()) {
        if (!(RolesOf(c.get()) & role) || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

bool HasEnabled(const GameObject* go, uint32_t role) {
    for (const auto& c : go->components())
        if ((RolesOf(c.get()) & role) && !c->IsDestroying() && c->isActiveAndEnabled()) return true;
    return false;
}

// Asks the sizes bottom-up. A branch with neither elements nor a group takes no part (its own layouts are
// queued on their own).
void Calculate(const RectTransform* rect, bool horizontal) {
    const GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    EnabledOf(go, kRoleLayoutElement, elements);
    if (elements.empty() && !HasEnabled(go, kRoleLayoutGroup)) return;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (const RectTransform* child = RectTransform::Of(go->child(i))) Calculate(child, horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Sets the rectangles top-down: an object's own size first, then its children's.
void Control(const RectTransform* rect, bool horizontal) {
    const GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    EnabledOf(go, kRoleLayoutController, controllers);
    if (controllers.empty()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* c : controllers) {
            const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;  // few controllers: cheap
            if (self != (pass == 0)) continue;
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    }
    for (size_t i = 0; i < go->childCount(); ++i)
        if (const RectTransform* child = RectTransform::Of(go->child(i))) Control(child, horizontal);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    UISystem* ui = Runtime::Exists() ? &UISystem::Get() : nullptr;
    RectTransform* outer = ui ? ui->rebuilding_ : nullptr;
    if (ui && !outer) ui->rebuilding_ = root;
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    if (ui && !outer) ui->rebuilding_ = nullptr;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !Runtime::Exists()) return;
    const GameObject* go = rect->gameObject();
    if (!go || go->IsDestroying()) return;
    RectTransform* root = rect;
    for (const GameObject* p = go->parent(); p; p = p->parent()) {
        RectTransform* prt = RectTransform::Of(p);
        if (!prt || !HasEnabled(p, kRoleLayoutGroup)) break;
        root = prt;
    }
    if (root == rect && !HasEnabled(go, kRoleLayoutController)) return;
    UISystem& ui = UISystem::Get();
    if (ui.rebuilding_ && root->IsChildOf(ui.rebuilding_)) return;  // being laid out right now
    ui.QueueLayout(root);
}

bool LayoutRebuilder::isRebuilding() {
    UISystem* ui = UISystem::Find();
    return ui && ui->isRebuildingLayout();
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& get,
                                       float defaultValue) {
    if (!rect || !rect->gameObject()) return defaultValue;
    float value = defaultValue;
    int best = INT_MIN;
    for (const auto& c : rect->gameObject()->components()) {
        if (!(RolesOf(c.get()) & kRoleLayoutElement) || c->IsDestroying() || !c->isActiveAndEnabled())
            continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        const int priority = e->layoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    min = preferred = flexible = 0.0f;
    if (!rect || !rect->gameObject()) return;
    // One walk over the components for the three values, each by the same priority rule.
    struct Best {
        float value = 0.0f;
        int priority = INT_MIN;
        void Offer(float v, int p) {
            if (v < 0.0f || p < priority) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } mn, pf, fx;
    const auto& comps = rect->gameObject()->components();
    for (size_t i = 1; i < comps.size(); ++i) {  // the transform (first) is never a layout element
        const Component* c = comps[i].get();
        if (!(RolesOf(c) & kRoleLayoutElement) || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e) continue;
        const int p = e->layoutPriority();
        if (axis == 0) {
            mn.Offer(e->minWidth(), p);
            pf.Offer(e->preferredWidth(), p);
            fx.Offer(e->flexibleWidth(), p);
        } else {
            mn.Offer(e->minHeight(), p);
            pf.Offer(e->preferredHeight(), p);
            fx.Offer(e->flexibleHeight(), p);
        }
    }
    min = mn.value;
    preferred = std::max(mn.value, pf.value);
    flexible = fx.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0
                           ? GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace Engine::UI
