#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The last control offered a tap: turns a tap on a map object into its action.
class ClickControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
