#pragma once

#include "engine/core/Routine.h"
#include "sim/GrantAction.h"

namespace Brenlow::UI {

class UITutorialWindow;

// The steps of level 3, each a routine on the tutorial overlay that closes it at its end: the new
// floor from afar and a log truck (Tul_17), the mineral cave with its first miner and the train with its
// order and reward (Tul_21), and the train's first departure (Tul_22).
struct MineTrainSteps {
    // The gold Tul_21 hands over for the first miner, once per player (GrantKind::FirstMiner), and the
    // marker stored with it, so a rerun of the step grants nothing.
    static constexpr int MinerGold = GrantAction::FirstMinerGold;
    static constexpr const char* MinerGoldKey = GrantAction::FirstMinerKey;

    static Engine::Routine Tutorial_17(UITutorialWindow& w);
    static Engine::Routine Tutorial_21(UITutorialWindow& w);
    static Engine::Routine Tutorial_22(UITutorialWindow& w);
};

}  // namespace Brenlow::UI
