#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Open arguments of the short tip window.
class NormalTipWindowContextData : public BaseWindowContextData {
public:
    std::string tipStr;  // the text shown
};

}  // namespace Brenlow::UI
