#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The speed-up control: the global and per-area speed-ups change the speed of every affected object.
class SpeedControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
