#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "events/TutorialOperate.h"
#include "save/AreaType.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The end of the machine-build steps: the hand on the machine under construction, the tap that opens the
// skip-by-video window, and its free button, which finishes the construction at once.
struct BuildSkipPhase {
    // Points at the machine (raising `pointAt`), lets its window open and leads the player to the free
    // finish; ends once the skip window has closed.
    static Engine::Routine Run(UITutorialWindow& w, AreaType kind, std::string areaID,
                               TutorialOperate pointAt);
};

}  // namespace Brenlow::UI
