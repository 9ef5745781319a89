#pragma once

#include "events/anim/PeelingAnimContext.h"
#include "save/SaveSets.h"
#include "scene/MachineControl.h"
#include "scene/WoodPeel.h"

namespace Brenlow::Game {

// The peeling lines' record. The machine goes idle as the mobile worker sets off for a log; the worker
// keeps the last frame of its loading and carrying clips and waits for a full pile at the pile's store
// point.
struct PeelingLine {
    using Machine = WoodPeel;
    using Context = PeelingAnimContext;
    using Set = Brenlow::UI::PeelingInfoSet;
    using Worker = PeelWorker;
    static constexpr bool LookFirst = true;

    static constexpr float FetchWait = 0.3f;
    static constexpr float IdleWait = 0.333f;
    static constexpr PeelWorkerGood InputGood = PeelWorkerGood::LogWood;
    static constexpr PeelWorkerGood WorkGood = PeelWorkerGood::PeeledLog;
    static constexpr bool IdlesOnFetch = true;
    static constexpr bool IdlesAfterLoading = false;
    static constexpr bool CarryIdlesAtPile = false;
    static constexpr bool TurnsToPutDown = false;
    static constexpr bool WaitsAtPileStart = false;

    static PeelWorker* FixedWorker(const WoodPeel& m) { return m.GetFixPeelWorker(); }
    static PeelWorker* MobileWorker(const WoodPeel& m) { return m.GetDyPeelWorker(); }
    static PeelWorkerGood CarriedProduct(const WoodPeel&) { return PeelWorkerGood::PeeledLog; }
    static Set* Saved();
};

// The peeling lines (see MachineControl for the steps they play).
using PeelingControl = MachineControl<PeelingLine>;
extern template class MachineControl<PeelingLine>;

}  // namespace Brenlow::Game
