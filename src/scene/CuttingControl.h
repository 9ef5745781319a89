#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The saw lines' control: plays and answers every cutting request and restores the cutting machines.
class CuttingControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
