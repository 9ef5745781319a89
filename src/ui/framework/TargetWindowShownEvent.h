#pragma once

#include "save/AreaType.h"

namespace Brenlow::UI {

// A window that a tutorial step may wait for has slid in; the area kind names it. Windows send it on the
// bus, the tutorial's overlay hears it.
struct TargetWindowShownEvent {
    AreaType area = AreaType::Invaild;
};

}  // namespace Brenlow::UI
