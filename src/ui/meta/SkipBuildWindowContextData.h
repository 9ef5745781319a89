#pragma once

#include <memory>

#include "events/window/ShowWindowData.h"
#include "save/AreaType.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the skip build window for a peeling or cutting machine under construction.
class SkipBuildWindowContextData : public BaseWindowContextData {
public:
    SkipBuildWindowContextData() = default;
    SkipBuildWindowContextData(std::shared_ptr<BaseAreaContextData> areaData_, AreaType type_)
        : areaData(std::move(areaData_)), type(type_) {}

    std::shared_ptr<BaseAreaContextData> areaData;  // its areaID names the machine
    AreaType type = AreaType::Invaild;              // Peeling or Cutting
};

}  // namespace Brenlow::UI
