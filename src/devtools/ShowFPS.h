#pragma once

#include "engine/core/Component.h"

namespace Quorvel::Util {

// The developers' frame-rate overlay, added by the build configuration when the debug flag is on.
class ShowFPS : public Engine::Component {};

}  // namespace Quorvel::Util
