#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The special events' control: visiting noble guests and their event areas.
class SpecialControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
