#pragma once

#include "events/anim/MachineAnimContext.h"

namespace Brenlow::UI {
struct PeelingDetailInfo;
}  // namespace Brenlow::UI

// A step of a peeling machine.
using PeelingAnimContext = MachineAnimContext<Brenlow::UI::PeelingDetailInfo, UIAnimType::Peeling>;
