#pragma once

#include <string>

#include "events/anim/AnimEventContext.h"

enum class SpeedUpState {
    Start = 0,
    End = 1,
};

// A speed-up began or ended: global with an empty `areaID`, or on one area's sub-object. A notice.
class SpeedUpAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::SpeedUp;

    SpeedUpState state = SpeedUpState::Start;
    float ratio = 0.0f;  // speed multiplier shown
    std::string subID;
};
