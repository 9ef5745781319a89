/*
 * Moves the tutorial's step routines out of the overlay's registry and back: StashForTests() parks
 * them in a static map, and an instance reinstates them, keeping what it replaced in `before` for
 * its destructor.
 */
#include "support/TutorialStepsOn.h"

namespace TestSupport {

namespace {

using Brenlow::UI::UITutorialWindow;

std::map<TutorialStep, UITutorialWindow::StepRoutine>& Stash() {
    static std::map<TutorialStep, UITutorialWindow::StepRoutine> stash;
    return stash;
}

constexpr int LastStep = static_cast<int>(TutorialStep::Tul_22);

}  // namespace

void TutorialStepsOn::StashForTests() {
    for (int i = 1; i <= LastStep; ++i) {
        const auto step = static_cast<TutorialStep>(i);
        // Registering returns the routine it replaces. A second run would therefore stash the
        // empty routines left by the first.
        Stash()[step] = UITutorialWindow::RegisterStepRoutine(step, {});
    }
}

TutorialStepsOn::TutorialStepsOn() {
    for (int i = 1; i <= LastStep; ++i) {
        const auto step = static_cast<TutorialStep>(i);
        auto it = Stash().find(step);
        before[step] =
            UITutorialWindow::RegisterStepRoutine(step, it != Stash().end() ? it->second : nullptr);
    }
}

TutorialStepsOn::~TutorialStepsOn() {
    for (auto& [step, routine] : before) UITutorialWindow::RegisterStepRoutine(step, routine);
}

}  // namespace TestSupport
