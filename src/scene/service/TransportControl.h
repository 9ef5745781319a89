#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The truck yard's control: restores the parked delivery trucks from the save.
class TransportControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
