#pragma once

#include "scene/ClockTimeDown.h"

namespace Brenlow::Game {

// A machine's construction countdown: a bar whose cover widens from nothing to full as the seconds run
// out, and a "mm:ss" text. It takes the time away from focus off when focus returns.
class BuildTimeDown : public ClockTimeDown {
public:
    void FixProgress() override;
    void OnAwake() override;

private:
    float m_srcScale = 5.67f;
};

}  // namespace Brenlow::Game
