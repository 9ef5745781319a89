#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

class RectTransform;

// Base of the UI components: the rect transform of its object and the notifications the UI sends.
class UIBehaviour : public Component {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : Component(other) {}  // the cached transform is the copy's own

    // The object's rect transform, or null when its transform is a plain one.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // The size or pivot of the object's rectangle changed.
    virtual void OnRectTransformDimensionsChange() {}
    // This object or one of its ancestors moved to another parent.
    virtual void OnTransformParentChanged() {}
    // The list of the object's children changed (added, removed, reordered, activated, deactivated).
    virtual void OnTransformChildrenChanged() {}
    // A canvas group above (or on) the object changed.
    virtual void OnCanvasGroupChanged() {}

private:
    mutable const void* seenTransform_ = nullptr;
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace Engine::UI
