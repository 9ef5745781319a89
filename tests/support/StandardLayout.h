#pragma once

#include "devtools/harness/HarnessLayout.h"

namespace TestSupport {

// The tests run on the harness's own layout.
using StandardLayout = Brenlow::UI::HarnessLayout;

}  // namespace TestSupport
