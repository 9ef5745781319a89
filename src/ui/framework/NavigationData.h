#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "events/window/WindowID.h"

namespace Brenlow::UI {

class UIWindowBase;

// One entry of the back stack: the window whose opening pushed it, and the windows to show again when
// it is popped (by site, then sortID, ascending). The window may have destroyed itself since: the handle
// then reads empty.
struct NavigationData {
    Engine::Ref<UIWindowBase> hideTargetWindow;
    std::vector<WindowID> backShowTargets;
};

}  // namespace Brenlow::UI
