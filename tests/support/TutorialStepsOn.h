#pragma once

#include <map>

#include "save/TutorialStep.h"
#include "tutorial/UITutorialWindow.h"

namespace TestSupport {

// The tutorial's step routines in tests. The test programs run without them (StashForTests, from their
// main), so a test of another part that starts from a new save sees no overlay and no window ban; a test
// of the tutorial itself holds one of these, and the real steps run while it lives.
//
//   TestSupport::TutorialStepsOn steps;   // the first play guides as in the program
class TutorialStepsOn {
public:
    TutorialStepsOn();
    ~TutorialStepsOn();
    TutorialStepsOn(const TutorialStepsOn&) = delete;
    TutorialStepsOn& operator=(const TutorialStepsOn&) = delete;

    // Takes every step's routine aside; once, before the tests run.
    static void StashForTests();

private:
    std::map<TutorialStep, Brenlow::UI::UITutorialWindow::StepRoutine> before;
};

}  // namespace TestSupport
