#pragma once

#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the planter window on the tapped area.
class PlanterWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    PlanterWindowContextData() = default;
    explicit PlanterWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
