#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the porter window on the tapped area.
class PorterWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    PorterWindowContextData() = default;
    explicit PorterWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
