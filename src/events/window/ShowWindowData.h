#pragma once

#include <functional>
#include <memory>

namespace Brenlow::UI {

// Base of every window's open arguments; a window casts what it receives to its own record.
class BaseWindowContextData {
public:
    virtual ~BaseWindowContextData() = default;
};

// A request to open a window: its arguments and how the opening treats the back stack. Callers build
// one with the defaults and fill contextData:
//
//   ShowWindowData data;
//   data.contextData = std::make_shared<NormalTipWindowContextData>(...);
//   UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
struct ShowWindowData {
    // Run the window's ResetWindow also when its instance already existed (a new one is always reset).
    bool forceResetWindow = false;
    // Empty the back stack after the navigation step.
    bool forceClearBackSeqData = false;
    // Run the navigation step when the window is shown.
    bool executeNavLogic = true;
    // After the navigation step, empty the back stack when its top entry belongs to another window.
    bool checkNavigation = false;
    // Push no back-stack entry for this opening.
    bool ignoreAddNavData = false;
    // A notice the player must see (progress not being saved): shown also while the tutorial forbids
    // opening windows, though never while another window loads.
    bool overForbid = false;
    std::shared_ptr<BaseWindowContextData> contextData;
    // Runs when the template load this request started ends without the window shown (the template did
    // not load, or made no window of the id). A request dropped at once never runs it.
    std::function<void()> onNotShown;
};

}  // namespace Brenlow::UI
