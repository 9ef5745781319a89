#pragma once

#include <string>

#include "save/MinerDetailInfo.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

struct MineralCaveConfig;

// Rules of the mineral caves. So far what the save system, the game manager and the production schedule
// call: new cave records, the unlock test and the state check after loading. The cave rules complete it.
struct MineralCaveHelper {
    // True when at least one cave is unlocked.
    static bool HasUnlockMinerCave();
    static void SetOfflineMineralProduceTime() {}
    static void CheckOfflineMineralProduce() {}

    // The miners of a new cave record: one per id of the row's miner group, in order, locked at level 0.
    static SaveList<MinerDetailInfo> GetMinerList(const MineralCaveConfig& caveConfig);
    // Whether the cave's unlock conditions hold: completed train orders (key "1") and the progression
    // level (key "2"), in list order, stopping at the first that fails. Publishes the unlock tip of each
    // condition it tests; changes no record. `notify` has no effect.
    static bool CanCaveUnlock(const MineralCaveConfig& config, const std::string& areaID, bool notify);
    // Carts of caves that are not unlocked go back to Free; rewrites the cave file when one changed.
    static void CheckCaveAnimState();

    // Timed production and the mine-cart cycle, completed by the cave rules.
    static void MinuesMineralProduceTime(int second) { (void)second; }
    static void CheckMineralProduce() {}
    static void CheckCaveUnlock(bool notify) { (void)notify; }
    static void StarPutDown(const std::string& caveAreaID) { (void)caveAreaID; }
    static void PutDownMineral(const std::string& caveAreaID, const std::string& trainAreaID) {
        (void)caveAreaID;
        (void)trainAreaID;
    }
    static void FreeMineralCave(const std::string& caveAreaID) { (void)caveAreaID; }
};

}  // namespace Brenlow::UI
