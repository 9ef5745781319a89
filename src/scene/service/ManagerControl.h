#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The managers' control: the manager characters standing in their areas; takes taps on them.
class ManagerControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
