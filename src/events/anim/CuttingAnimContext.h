#pragma once

#include "events/anim/MachineAnimContext.h"

namespace Brenlow::UI {
struct CuttingDetailInfo;
}  // namespace Brenlow::UI

// A step of a cutting machine.
using CuttingAnimContext = MachineAnimContext<Brenlow::UI::CuttingDetailInfo, UIAnimType::Cutting>;
