#pragma once

#include "scene/ClockTimeDown.h"

namespace Brenlow::Game {

// The reception desk's countdown: a bar that shrinks as the seconds run out and a "mm:ss" text. It
// counts on below zero (showing "00:00" and an empty bar) and takes the time away from focus off when
// focus returns. A total of 0 or less holds it still. Tappable.
class ReceptionTimeDown : public ClockTimeDown {
public:
    // The bar's width: what is left of the total, never below 0, at the bar's own height and depth.
    void FixProgress() override;
    void OnAwake() override;
};

}  // namespace Brenlow::Game
