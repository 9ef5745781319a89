#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the reception window on one of its tabs (1: the orders).
class ReceptionWindowContextData : public BaseWindowContextData {
public:
    std::string areaID;
    int openIndex = 0;
};

}  // namespace Brenlow::UI
