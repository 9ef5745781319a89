#pragma once

#include "engine/core/Routine.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The first five steps of level 1, each a routine on the tutorial overlay: the arrival and the
// business's introduction (Tul_1), the lumberjacks set to work (Tul_2), their levelling to 5 and the first
// fallen tree (Tul_3), the planters set to work (Tul_4) and the first peeling machine built and finished
// for free (Tul_6). Tul_1 chains into Tul_2 and Tul_2 into Tul_3 on the same overlay.
struct OpeningSteps {
    // The lumberjacks' level at which Tul_3 fells the first tree.
    static constexpr int LumberjackLevel = 5;

    static Engine::Routine Tutorial_1(UITutorialWindow& w);
    static Engine::Routine Tutorial_2(UITutorialWindow& w);
    static Engine::Routine Tutorial_3(UITutorialWindow& w);
    static Engine::Routine Tutorial_4(UITutorialWindow& w);
    static Engine::Routine Tutorial_6(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
