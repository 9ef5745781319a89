#pragma once

#include <functional>
#include <string>

#include "events/window/ShowWindowData.h"
#include "save/AreaType.h"

namespace Brenlow::UI {

// Opens the skip-by-video window; type 2 is a building under construction.
class ADSKipWindowContextData : public BaseWindowContextData {
public:
    int type = 0;
    AreaType areaType = AreaType::Invaild;
    std::string areaID;
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
