#pragma once

#include "events/window/ShowWindowData.h"
#include "ui/framework/BaseAreaContextData.h"

namespace Brenlow::UI {

// Opens the machine window, or the machine select window, on a machine slot.
class MachineWindowContextData : public BaseWindowContextData {
public:
    BaseAreaContextData areaData;

    MachineWindowContextData() = default;
    explicit MachineWindowContextData(BaseAreaContextData data) : areaData(std::move(data)) {}
};

// The machine select window's arguments are the same slot.
class MachineSelectWindowContextData : public MachineWindowContextData {
public:
    using MachineWindowContextData::MachineWindowContextData;
};

}  // namespace Brenlow::UI
