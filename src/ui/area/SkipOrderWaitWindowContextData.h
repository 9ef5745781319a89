#pragma once

#include <functional>
#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the skip-the-order-wait window of a reception.
class SkipOrderWaitWindowContextData : public BaseWindowContextData {
public:
    std::string areaID;
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
