#pragma once

#include "engine/core/Component.h"

namespace Brenlow::UI {

// The tutorial overlay; the tutorial fills in its steps.
class UITutorialWindow : public Engine::Component {};

}  // namespace Brenlow::UI
