#pragma once

#include "engine/core/Routine.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The step that has the player build the first machine of a kind for free: the machine shown and
// introduced, the way to its window, the hand on the build button, then, while the machine is under
// construction, the free finish. The peeling machine's step (Tul_6) and the plank cutter's (Tul_7) are this
// one routine over each kind's record of steps, texts and operations.
struct MachineBuildStep {
    static Engine::Routine Peeling(UITutorialWindow& w);
    static Engine::Routine Cutting(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
