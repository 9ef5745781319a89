#pragma once

#include <string>

#include "save/SaveInfoManager.h"
#include "save/SaveInfoType.h"
#include "sim/ProductionEventHelper.h"

namespace Brenlow::UI {

// The bubble check of the production floor. A bubble event may wait on a lumberjack, planter, carrier or
// machine operator (its `eventID`). Before such a worker starts new work, and after a carrier unloads or an
// operator stores its output, the check asks the event rules whether that event still runs:
//   - it runs and its event row pauses work: the worker rests and its area's file is rewritten;
//   - it runs without pausing: nothing changes;
//   - it no longer runs: the worker is free with no event, and its area's file is rewritten.
//
//   if (BubbleCheck::Run(worker, UIWorkState::Relax, UIWorkState::Free, SaveInfoType::Harveset)) return;
struct BubbleCheck {
    // The live event with that id exists and its event row pauses work.
    static bool Pauses(const std::string& eventID);

    // Runs the check on a worker of any kind; true when it now rests. A worker without an event is left
    // alone.
    template <class W, class State>
    static bool Run(W& worker, State relax, State free, SaveInfoType file) {
        if (worker.eventID.empty()) return false;
        // The event rules start the event now if it waits to start, or drop it.
        if (ProductionEventHelper::StartBubbleEvent(worker.eventID)) {
            if (!Pauses(worker.eventID)) return false;
            worker.state = relax;
        } else {
            worker.state = free;
            worker.eventID = "";
        }
        SaveInfoManager::I()->WriteSaveInfo(file);
        return worker.state == relax;
    }
};

}  // namespace Brenlow::UI
