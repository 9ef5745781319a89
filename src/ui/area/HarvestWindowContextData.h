#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the harvest window on the tapped area.
class HarvestWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    HarvestWindowContextData() = default;
    explicit HarvestWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
