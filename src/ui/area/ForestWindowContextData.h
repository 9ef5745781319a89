#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the forest window on a forest area (from a task row's jump).
class ForestWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    ForestWindowContextData() = default;
    explicit ForestWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

}  // namespace Brenlow::UI
