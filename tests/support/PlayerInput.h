#pragma once

// The game player under the name the input helper had before it was folded into it.
#include "support/GamePlayer.h"

namespace TestSupport {

using PlayerInput = GamePlayer;

}  // namespace TestSupport
