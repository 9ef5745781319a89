#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the peeling window on the tapped area.
class PeelingWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    PeelingWindowContextData() = default;
    explicit PeelingWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
