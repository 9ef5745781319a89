#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The peeling line's control: plays and answers every peeling request and restores the peeling machines.
class PeelingControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
