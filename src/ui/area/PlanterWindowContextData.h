#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the planter window on the tapped area.
class PlanterWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    PlanterWindowContextData() = default;
    explicit PlanterWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
