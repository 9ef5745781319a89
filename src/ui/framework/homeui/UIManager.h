#pragma once

#include <vector>

#include "ui/framework/homeui/IEscapeCallback.h"

namespace Brenlow::HomeUI {

// The dialog kit's back-key handlers, the latest first. The game's own back key goes through the window
// manager and never reaches these.
struct UIManager {
    static inline std::vector<IEscapeCallback*> _onEscapeCallback;

    // Appends the handler unless it is listed already.
    static void AddEscapeCallback(IEscapeCallback* callback);
    static void RemoveEscapeCallback(IEscapeCallback* callback);
    // Passes the key to the handler added last; false when there is none.
    static bool OnEscapeCallback();
};

}  // namespace Brenlow::HomeUI
