#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The tutorial's scene control: acts on tutorial events and moves the camera toward the tutorial's
// focus while an operation is pending.
class TutorialControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
