#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The forest's control: answers the felling, clearing, planting and growing requests and restores the
// trees and field workers from the save.
class TreeControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
