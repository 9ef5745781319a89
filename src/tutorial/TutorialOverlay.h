#pragma once

#include "ui/framework/ITutorialOverlay.h"

namespace Brenlow::UI {

class UITutorialWindow;

// Where the tutorial overlay is kept: made from the built-in template "UITutorialWindow" under the window
// manager's top root on demand, one at a time. It is also the overlay as the window facade asks after it
// (ITutorialOverlay), handed to UIOutManager when the program starts.
//
//   TutorialOverlay::Get()->ShowWindow(TutorialContextData(TutorialStep::Tul_1, {}, true));
class TutorialOverlay : public ITutorialOverlay {
public:
    // The overlay, made when there is none (an overlay that closed counts as none); null when the
    // template or the top root is missing.
    static UITutorialWindow* Get();
    // The overlay when it has been made, without making it (it may be closing).
    static UITutorialWindow* Made();
    // The overlay last made, or null once it closed. Windows test it before they report to the overlay.
    static UITutorialWindow* Current();

    bool IsUp() const override;
    bool IsShowing() const override;
    bool IsStepRunning() const override;
    TutorialStep RunningStep() const override;
    bool HasStepRoutine(TutorialStep step) const override;
    bool Open(TutorialStep step) override;
    void SetGameActionState(bool complete) override;
    void Close() override;
};

}  // namespace Brenlow::UI
