#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The reception's control: guests, their queue and the coin pile; takes taps on guests.
class ReceptionControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
