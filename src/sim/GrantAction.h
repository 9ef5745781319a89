#pragma once

#include <string>

#include "core/BigNum.h"
#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The one-time gifts: the first run's diamonds and gold, the diamonds that make up for the phone's old
// versions, and the gold for the tutorial's first miner. Each is given once, its marker in the
// preference store stored with it.
enum class GrantKind { FirstRun, Compensation, FirstMiner };

// The answer of a grant's query, read without changing anything.
struct GrantQuote {
    BigNum gold;
    BigNum diamonds;
    // Owned: given before (its marker is stored); NotOffered: nothing is due (a current install's
    // compensation, a first cave with a miner, a first-run row missing from the global values).
    ActionRefusal refusal = ActionRefusal::None;

    bool Due() const { return refusal == ActionRefusal::None; }
};

// Query answers what a grant gives and whether it is due; Execute asks it again, then gives it, stores
// its marker and announces the currencies (PropChangeEvent), or changes nothing when it is not due.
//
//   if (GrantAction::Query(GrantKind::FirstMiner).Due()) GrantAction::Execute(GrantKind::FirstMiner);
struct GrantAction {
    // Markers of the preference store, and the amounts fixed in the code.
    static constexpr const char* FirstRunKey = "FirstEnterGame";
    static constexpr const char* CompensationKey = "CompensationKey";
    static constexpr const char* FirstMinerKey = "Tul_21_minerGoldGranted";
    static constexpr int CompensationDiamonds = 200;
    // The last install version made up for.
    static constexpr int CompensationLastVersion = 10;
    static constexpr int FirstMinerGold = 1000;

    static GrantQuote Query(GrantKind kind);
    // True when the grant was given now. A first run whose global values (7 diamonds, 10 gold) are
    // missing is logged as an error and given nothing.
    static bool Execute(GrantKind kind);
    // Stores the marker of a grant that is not due and never will be (a current install's
    // compensation), so that no later start asks again; nothing is given.
    static void Waive(GrantKind kind);
    // A player who first installed a version above CompensationLastVersion, and every desktop game.
    static bool IsCurrentInstall();
    static const char* MarkerOf(GrantKind kind);
};

}  // namespace Brenlow::UI
