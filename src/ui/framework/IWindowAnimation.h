#pragma once

#include <functional>

namespace Brenlow::UI {

// The enter and quit animations every window plays from its own ShowWindow and HideWindow. Both clear
// the window guard's EscapeValid when they start, set it when they end, then call onComplete (may be
// empty).
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void EnterAnimation(std::function<void()> onComplete) = 0;
    virtual void QuitAnimation(std::function<void()> onComplete) = 0;
};

}  // namespace Brenlow::UI
