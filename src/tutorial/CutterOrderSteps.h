#pragma once

#include "engine/core/Routine.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The first steps of level 2, each a routine on the tutorial overlay: the wide view of the new floor
// (Tul_16, which goes on into Tul_7), the first plank cutter bought and finished for free (Tul_7), the
// first customer's order and the reception window (Tul_8) and the coins of a completed order (Tul_11).
// A level above 2 marks Tul_16, Tul_8 and Tul_11 done unseen.
struct CutterOrderSteps {
    // Frames Tul_11 waits after the coin pile's tap for the completed order to be collected.
    static constexpr int CollectFrames = 180;

    static Engine::Routine Tutorial_16(UITutorialWindow& w);
    static Engine::Routine Tutorial_7(UITutorialWindow& w);
    static Engine::Routine Tutorial_8(UITutorialWindow& w);
    static Engine::Routine Tutorial_11(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
