#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the manager window of an area's manager.
class ManagerWindowContextData : public BaseWindowContextData {
public:
    int ID = 0;
    std::string areaID;
};

}  // namespace Brenlow::UI
