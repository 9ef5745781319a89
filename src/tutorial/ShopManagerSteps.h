#pragma once

#include "engine/core/Routine.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The last steps of level 2, each a routine on the tutorial overlay: the shop's free manager draw
// (Tul_19) and the first manager on the map with the manager window (Tul_20). A level above 2 marks them
// done unseen.
struct ShopManagerSteps {
    static Engine::Routine Tutorial_19(UITutorialWindow& w);
    static Engine::Routine Tutorial_20(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
