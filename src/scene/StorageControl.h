#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

// The storage piles' control: shows each pile's stock and full marker as the saved storages change.
class StorageControl : public BaseControl {
public:
    using BaseControl::BaseControl;
};

}  // namespace Brenlow::Game
