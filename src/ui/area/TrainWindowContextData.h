#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the train window of a station.
class TrainWindowContextData : public BaseWindowContextData {
public:
    std::string areaID;
};

}  // namespace Brenlow::UI
