/*
 * Names the countdown displays and turns seconds into clock text.
 */
#include "scene/BaseTimeDown.h"

namespace Brenlow::Game {

namespace {

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string BaseTimeDown::GetResName() const {
    return "TimeDown";
}

std::string BaseTimeDown::FormatClock(float secondsLeft) {
    if (secondsLeft < 0.0f) return "00:00";
    // Both casts cut off fractions: 125.7 s gives 2 minutes and 5 seconds, so "02:05".
    const int minutes = static_cast<int>(secondsLeft / 60.0f);
    const int seconds = static_cast<int>(secondsLeft - 60.0f * static_cast<float>(minutes));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace Brenlow::Game
