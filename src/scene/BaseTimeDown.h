#pragma once

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// Base of the countdown displays over actors and machines.
class BaseTimeDown : public BaseRes {
public:
    std::string GetResName() const override;
};

}  // namespace Brenlow::Game
