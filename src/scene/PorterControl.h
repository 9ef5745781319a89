#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The porters' control: plays and answers every carrying request and restores porters, log trucks and
// forklifts from the save.
class PorterControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
