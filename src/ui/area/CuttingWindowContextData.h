#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the cutting window on the tapped area.
class CuttingWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    CuttingWindowContextData() = default;
    explicit CuttingWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
