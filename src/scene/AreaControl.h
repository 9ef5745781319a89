#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The area event control: building, unlocking, level-up, skin changes, focus and map extension in the
// scene.
class AreaControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
