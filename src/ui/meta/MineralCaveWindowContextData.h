#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the window of a mineral cave.
class MineralCaveWindowContextData : public BaseWindowContextData {
public:
    std::string areaID;
};

}  // namespace Brenlow::UI
