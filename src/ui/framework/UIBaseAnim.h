#pragma once

#include "engine/core/Component.h"

namespace Brenlow::UI {

enum class AnimKind { CircleStar = 0 };

// Base of the show and hide animations the animation registry lists by kind.
class UIBaseAnim : public Engine::Component {
public:
    // Activates the animation's object.
    virtual void Show();
    // Deactivates it.
    virtual void Hide();

protected:
    UIBaseAnim() = default;
};

}  // namespace Brenlow::UI
