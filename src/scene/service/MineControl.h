#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The mineral caves' control: miners, mine carts and the full bubble; takes taps on the caves.
class MineControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
