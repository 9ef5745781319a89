#include "tutorial/BuildSkipPhase.h"

#include "core/Debuger.h"
#include "events/TutorialEvent.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"

namespace Brenlow::UI {

Engine::Routine BuildSkipPhase::Run(UITutorialWindow& w, AreaType kind, std::string areaID,
                                    TutorialOperate pointAt) {
    (void)w;
    (void)kind;
    (void)pointAt;
    // Without the skip window the construction runs out by time once the step is done.
    Debuger::Log("教程 " + areaID + ": no skip window; the build runs out by itself", 4);
    co_return;
}

}  // namespace Brenlow::UI
