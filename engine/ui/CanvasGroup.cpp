#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/private/UIRoles.h"

namespace Engine::UI {

namespace {
// Tells every UI component of the branch that a group above changed.
void Broadcast(GameObject* go) {
    std::vector<UIBehaviour*> list;
    go->GetComponentsInChildren<UIBehaviour>(list, true);
    for (UIBehaviour* b : list) b->OnCanvasGroupChanged();
}

// Visits the enabled groups on the object and up its parents, up to the level of a group that ignores
// its parents; a visit that returns false ends the walk.
template <class Visit>
void ForEachGroup(const GameObject* go, Visit&& visit) {
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            if (!(RolesOf(c.get()) & kRoleCanvasGroup)) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsDestroying()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) break;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

void CanvasGroup::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    Changed();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const {
    return blocksRaycasts_;
}

void CanvasGroup::Changed() {
    if (GameObject* go = gameObject()) Broadcast(go);
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& group) {
        a *= group.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

}  // namespace Engine::UI
