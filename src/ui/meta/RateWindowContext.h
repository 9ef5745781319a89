#pragma once

#include <functional>
#include <utility>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// The rate dialog's open argument: an action run once when the dialog has hidden.
class RateWindowContext : public BaseWindowContextData {
public:
    explicit RateWindowContext(std::function<void()> action) : closeAction(std::move(action)) {}
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
