#pragma once

#include <string>

#include "save/TutorialStep.h"

// Tutorial markers in the preference store: one done flag per step, and the numbered guides 0 to 5,
// which nothing writes. They sit below the rules, which hold their first steps while a step is to do;
// the tutorial marks the steps done.
//
//   if (SystemDefine::HasTutorial(TutorialStep::Tul_2)) return;   // lumberjacks wait for their step
//   SystemDefine::WriteTutorial(TutorialStep::Tul_2);
struct SystemDefine {
    static constexpr const char* TutorialSaveKey = "TutorialSaveKey";

    // True while the step is still to do: the key "TutorialSaveKey" + the step's name is absent.
    static bool HasTutorial(TutorialStep step);
    // Marks the step done (stores "value" under its key) and logs it; again for a done step.
    static void WriteTutorial(TutorialStep step);
    // The porter step's own marker ("Tul_14_completeAlready"), stored when the step is done or was done
    // before the marker existed.
    static constexpr const char* PorterStepKey = "Tul_14_completeAlready";
    static bool PorterStepMarked();
    static void MarkPorterStep();
    // True while some step other than None is still to do.
    static bool HasAnyTutorial();
    // "Tutorial_000" to "Tutorial_005" for ids 0 to 5; the empty text for any other id.
    static std::string GetTutorialStr(int id);
    // The numbered guide: true while its key is absent; false for an id without a key.
    static bool HasTutorial(int id);
};
