#pragma once

#include "tutorial/TutorialStep.h"

// Tutorial markers in the preference store.
struct SystemDefine {
    // True while the step is still to do: the key "TutorialSaveKey" + the step's name is absent.
    static bool HasTutorial(TutorialStep step);
    // Ids 0 to 5 stand for the keys "Tutorial_000" to "Tutorial_005": true while absent. Other ids: false.
    static bool HasTutorial(int id);
    // Marks the step done: stores "TutorialSaveKey" + the step's name with the value "value".
    static void WriteTutorial(TutorialStep step);
};
