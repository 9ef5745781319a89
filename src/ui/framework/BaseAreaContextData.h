#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brenlow::UI {

// Names the area an area window is opened for, with the callbacks its opener hands to the window.
struct BaseAreaContextData {
    std::string areaID;
    int managerID = 0;  // windows opened for a manager
    int subID = 0;      // a sub-object of the area
    std::vector<std::function<void()>> actions;

    BaseAreaContextData() = default;
    explicit BaseAreaContextData(std::string areaID_, std::vector<std::function<void()>> actions_ = {})
        : areaID(std::move(areaID_)), actions(std::move(actions_)) {}
};

}  // namespace Brenlow::UI
