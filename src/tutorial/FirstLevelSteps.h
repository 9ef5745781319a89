#pragma once

#include "engine/core/Routine.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The later steps of level 1, each a routine on the tutorial overlay that closes it at its end: the task
// list and the porters (Tul_14), the global speed-up (Tul_13), the first bubble event (Tul_18) and the
// expansion to level 2 (Tul_15). A level of 2 or more marks them done unseen.
struct FirstLevelSteps {
    static Engine::Routine Tutorial_14(UITutorialWindow& w);
    static Engine::Routine Tutorial_13(UITutorialWindow& w);
    static Engine::Routine Tutorial_18(UITutorialWindow& w);
    static Engine::Routine Tutorial_15(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
