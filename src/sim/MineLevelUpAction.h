#pragma once

#include <string>
#include <utility>

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// What a mine level-up raises: a cave (by area id) or one of its miners (by cave and miner id; a locked
// miner's first level is its hire).
struct MineLevelUpTarget {
    bool miner = false;
    std::string caveAreaID;
    int caveID = 0;
    int minerID = 0;

    static MineLevelUpTarget Cave(std::string areaID) { return {false, std::move(areaID), 0, 0}; }
    static MineLevelUpTarget Miner(int caveID, int minerID) { return {true, {}, caveID, minerID}; }
};

// The answer of a query, read without changing anything.
struct MineLevelUpQuote {
    // The saved record and its level rows exist.
    bool found = false;
    int level = 0;
    // The last row of the table: nothing more to offer.
    bool topLevel = false;
    // A locked miner: the level on offer is its hire, at the first row's price.
    bool hire = false;
    // The next row's price in its prop (none without a record or at the top). Refused as NotOffered
    // without a record, at the top and in a cave not yet open (priced all the same); as ShortOfGold,
    // ShortOfDiamonds or ShortOfProp for a price the player cannot pay.
    ActionQuote cost;

    bool CanDo() const { return cost.CanDo(); }
};

// The level-ups of the cave window: the cave's level (which raises the ore it holds) and each miner's hire
// and level (which raise its dig power). Query prices the next row and says whether it can be paid;
// Execute asks it again and refuses what it refuses, then charges the row's price, reports diamonds spent,
// and has the cave rules apply the level, write the cave file and announce it.
//
//   const MineLevelUpTarget cave = MineLevelUpTarget::Cave("mineralcave_1");
//   if (MineLevelUpAction::Query(cave).CanDo()) MineLevelUpAction::Execute(cave);
struct MineLevelUpAction {
    static MineLevelUpQuote Query(const MineLevelUpTarget& target);
    // False, with nothing changed, when the query refuses.
    static bool Execute(const MineLevelUpTarget& target);
};

}  // namespace Brenlow::UI
