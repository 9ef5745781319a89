#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The bubble events' control: mood and stuck bubbles on workers and machines; takes taps on them.
class BubbleControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
