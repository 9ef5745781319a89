#pragma once

#include "devtools/harness/LayoutAreas.h"

namespace TestSupport {

using LayoutAreas = Brenlow::UI::LayoutAreas;

}  // namespace TestSupport
