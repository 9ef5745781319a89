#pragma once

#include <string>

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// Base of the countdown displays over actors and machines.
class BaseTimeDown : public BaseRes {
public:
    std::string GetResName() const override;

    // "mm:ss" of the seconds left ("00:00" below 0; minutes of 100 or more show every digit).
    static std::string FormatClock(float secondsLeft);
};

}  // namespace Brenlow::Game
