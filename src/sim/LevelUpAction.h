#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "save/UIPorterType.h"

namespace Brenlow::UI {

struct PorterConfig;
struct Stevedore;
struct Tree;
struct Worker;

// What a level-up raises: an area's crew, porter route or machine, a workshop's machine slot (all by area
// id; an empty slot's first level is the build of a chosen machine), or a hired manager (by id).
enum class LevelUpKind { Harvest, Planter, Porter, Peeling, Cutting, Machine, Manager };

struct LevelUpTarget {
    LevelUpKind kind = LevelUpKind::Harvest;
    std::string areaID;
    // The manager, or the machine an empty workshop slot is built with.
    int id = 0;

    static LevelUpTarget Area(LevelUpKind kind, std::string areaID) { return {kind, std::move(areaID), 0}; }
    static LevelUpTarget SlotBuild(std::string slot, int machineID) {
        return {LevelUpKind::Machine, std::move(slot), machineID};
    }
    static LevelUpTarget Manager(int id) { return {LevelUpKind::Manager, {}, id}; }
};

// The first thing missing for the next level: gold for areas and machine slots, tickets before cards for
// a manager.
enum class LevelUpShortfall { None, Gold, Tickets, Cards };

// The answer of a query, read without changing anything.
struct LevelUpQuote {
    // The saved record and its level rows exist.
    bool found = false;
    int level = 0;
    // The end of the level table, or the progression row's limit of the kind: nothing more to offer.
    bool topLevel = false;
    // An unbuilt machine while none of its family (peeling) or kind (cutting) is built: built for nothing.
    bool freeBuild = false;
    // Gold of the next level (areas and machine slots), shown even for a free build.
    BigNum price;
    // Tickets and cards of a manager's next level.
    int tickets = 0;
    int cards = 0;
    bool canPay = false;
    LevelUpShortfall shortfall = LevelUpShortfall::None;
    // Diamonds that make up a gold shortfall (PropsHelper::GetDiamondForPriceSpread); 0 without one.
    BigNum diamondShortfall;
    // A gold shortfall the diamonds held make up: the level can be topped up with diamonds.
    bool canTopUp = false;
};

enum class LevelUpPayment {
    Charge,             // the action takes the price in gold, tickets or cards (nothing for a free build)
    TopUpWithDiamonds,  // as Charge while the gold covers the price; short of it, the gold held and the
                        // diamonds of the shortfall (the pay-with-diamonds dialog's confirm)
};

struct LevelUpResult {
    bool done = false;
    // An unbuilt machine started its construction instead of levelling up.
    bool built = false;
    int level = 0;
    // The crew members or carriers the level added, in order (addresses in the live record).
    std::vector<Worker*> members;
    std::vector<Stevedore*> carriers;
};

// The level-up of every level window and the manager console. Query answers the price, whether it can be
// paid, the top level and the diamonds of a shortfall; Execute charges, applies the next level row, adds
// crew members or carriers, marks the kind's save file and announces the level, in that order, or changes
// nothing when the query refuses it. Every level is charged by Execute: no caller pays for one itself.
//
//   const LevelUpTarget hut = LevelUpTarget::Area(LevelUpKind::Harvest, "harvest_1");
//   const LevelUpQuote quote = LevelUpAction::Query(hut);
//   if (quote.canPay) LevelUpAction::Execute(hut, LevelUpPayment::Charge, redraw);
//   else if (quote.canTopUp) LevelUpAction::Execute(hut, LevelUpPayment::TopUpWithDiamonds, redraw);
struct LevelUpAction {
    static LevelUpQuote Query(const LevelUpTarget& target);
    // Whether Execute with the payment would level up: what Execute asks first.
    static bool CanExecute(const LevelUpQuote& quote, LevelUpPayment payment);
    // onSaved runs once the level is saved and before it is announced (a window redraws there); a
    // construction closes no window itself: result.built says the caller's window is done.
    static LevelUpResult Execute(const LevelUpTarget& target, LevelUpPayment payment = LevelUpPayment::Charge,
                                 const std::function<void()>& onSaved = {});
    // A tree no crew member works on, for a new member to walk to: the first forests' free trees in save
    // order until four or more are found, one of them drawn with the engine's random source. Null when no
    // forest has a free tree.
    static Tree* GetFreeCrewTree();
    // The level row of a porter route of the kind (carriers, forklifts, log trucks); null for a kind
    // without level rows or a level past the table.
    static const PorterConfig* PorterRow(UIPorterType type, int level);
};

}  // namespace Brenlow::UI
