#pragma once

#include "save/TutorialStep.h"

namespace Brenlow::UI {

// The tutorial's overlay as the window facade sees it. The tutorial, a layer above the windows, gives the
// one implementation and hands it to UIOutManager::SetTutorialOverlay when the program starts. Every
// question is about the overlay that is up (made and not closing); with none up the answers are no.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    virtual bool IsUp() const = 0;
    // Up and opened for a step.
    virtual bool IsShowing() const = 0;
    virtual bool IsStepRunning() const = 0;
    // None when no step runs.
    virtual TutorialStep RunningStep() const = 0;
    virtual bool HasStepRoutine(TutorialStep step) const = 0;
    // Makes the overlay when none is up and opens it for the step; false when it cannot be made.
    virtual bool Open(TutorialStep step) = 0;
    // The scene's report that it did (or undid) what the running step asked.
    virtual void SetGameActionState(bool complete) = 0;
    virtual void Close() = 0;
};

}  // namespace Brenlow::UI
