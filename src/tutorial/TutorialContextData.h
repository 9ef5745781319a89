#pragma once

#include <functional>
#include <utility>

#include "events/window/ShowWindowData.h"
#include "save/TutorialStep.h"

namespace Brenlow::UI {

// What the tutorial overlay is opened with: the step to run.
class TutorialContextData : public BaseWindowContextData {
public:
    TutorialStep index = TutorialStep::None;
    std::function<void()> onComplete;  // kept by the overlay, never called
    bool canDestroyTutorialWindow = true;

    TutorialContextData(TutorialStep index_, std::function<void()> onComplete_, bool canDestroy)
        : index(index_), onComplete(std::move(onComplete_)), canDestroyTutorialWindow(canDestroy) {}
};

}  // namespace Brenlow::UI
