#pragma once

#include "events/anim/CuttingAnimContext.h"
#include "save/SaveSets.h"
#include "scene/CuttingMachine.h"
#include "scene/MachineControl.h"

namespace Brenlow::Game {

// The saw lines' record. The mobile worker fetches a peeled log, goes idle once it has loaded the saw,
// carries the other product than the saw gives its fixed worker and waits for a full pile at the pile's
// start point.
struct CuttingLine {
    using Machine = CuttingMachine;
    using Context = CuttingAnimContext;
    using Set = Brenlow::UI::CuttingInfoSet;
    using Worker = CutWorker;
    static constexpr bool LookFirst = false;

    static constexpr float FetchWait = 0.23f;
    static constexpr float IdleWait = 0.233f;
    static constexpr CutWorkerGood InputGood = CutWorkerGood::LogWood;
    // What the workers hold while the saw works; the saw then gives them its own good.
    static constexpr CutWorkerGood WorkGood = CutWorkerGood::LogWood;
    static constexpr bool IdlesOnFetch = false;
    static constexpr bool IdlesAfterLoading = true;
    static constexpr bool CarryIdlesAtPile = true;
    static constexpr bool TurnsToPutDown = true;
    static constexpr bool WaitsAtPileStart = true;

    static CutWorker* FixedWorker(const CuttingMachine& m) { return m.GetFixCutWorker(); }
    static CutWorker* MobileWorker(const CuttingMachine& m) { return m.GetDyCutWorker(); }
    static CutWorkerGood CarriedProduct(const CuttingMachine& m);
    static Set* Saved();
};

// The saw lines (see MachineControl for the steps they play).
using CuttingControl = MachineControl<CuttingLine>;
extern template class MachineControl<CuttingLine>;

}  // namespace Brenlow::Game
