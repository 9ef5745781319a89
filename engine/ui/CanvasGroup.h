#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Settings for a whole branch of a UI: an alpha that multiplies every graphic below, whether the
// selectables below take input, and whether the graphics below can be hit at all. Groups multiply down
// the hierarchy unless one ignores the groups above it.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The product of the enabled groups' alphas from `go` up (stopping after a group that ignores its
    // parents).
    static float GroupAlpha(const GameObject* go);
    // False when an enabled group from `go` up makes its branch non-interactable.
    static bool GroupsAllowInteraction(const GameObject* go);

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
