#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIRoles.h"

namespace Engine::UI {

namespace {
// Tells every UI component of the branch that a group above changed.
void Broadcast(GameObject* go) {
    std::vector<UIBehaviour*> list;
    go->GetComponentsInChildren<UIBehaviour>(list, true);
    for (UIBehaviour* b : list) b->OnCanvasGroupChanged();
}
}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

void CanvasGroup::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    Changed();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts_; }

void CanvasGroup::Changed() {
    if (GameObject* go = gameObject()) Broadcast(go);
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.0f;
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            if (!(RolesOf(c.get()) & kRoleCanvasGroup)) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsDestroying()) continue;
            a *= group->alpha_;
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            if (!(RolesOf(c.get()) & kRoleCanvasGroup)) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsDestroying()) continue;
            if (!group->interactable_) return false;
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine::UI
