#pragma once

#include <string>

#include "save/MinerDetailInfo.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/SaveList.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

struct MineralCaveConfig;
struct MineralCaveLevelConfig;
struct MinerConfig;
struct MinerLevelConfig;

// Rules of the mineral caves: the unlock, cave and miner levels, timed and offline production on the shared
// countdown, and the mine-cart trips to the trains. All state lives in the saved cave records and two
// preference keys; every change rewrites the cave file at once.
//
//   MineralCaveHelper::MinuesMineralProduceTime(1);   // once per accelerated second
//   MineralCaveHelper::CheckMineralProduce();         // every 60 s each unlocked cave digs its power
struct MineralCaveHelper {
    static constexpr const char* MineralCaveProduceTime_SaveKey = "MineralCaveProduceTime";
    static constexpr const char* Offline_MineralCaveProduceTime_SaveKey = "Offline_MineralCaveProduceTime";
    static constexpr int ProduceInterval = 60;  // seconds of accelerated time between productions
    static constexpr int OfflineFactorGlobalID = 27;

    // Lookups; none when no row matches. Level rows: the level is clamped into the table's levels first.
    static const MineralCaveConfig* GetMineralCaveConfig(int id);
    static const MinerConfig* GetMinerConfig(int id);
    static const MineralCaveLevelConfig* GetMineralCaveLevelConfig(const MineralCaveConfig& config,
                                                                   int level);
    static const MineralCaveLevelConfig* GetMineralCaveLevelConfig(int id, int level);
    static const MinerLevelConfig* GetMinerLevelConfig(const MinerConfig& config, int level);
    static const MinerLevelConfig* GetMinerLevelConfig(int id, int level);
    // The saved cave of an area id, and a cave's miner, both by configuration id.
    static MineralCaveDetailInfo* GetMineralCaveInfo(const std::string& areaID);
    static MinerDetailInfo* GetMinerDetailInfo(int caveID, int minerID);

    // The miners of a new cave record: one per id of the row's miner group, in order, locked at level 0.
    static SaveList<MinerDetailInfo> GetMinerList(const MineralCaveConfig& caveConfig);
    // Sum of the dig power of the cave's unlocked miners.
    static int GetDigAtk(const MineralCaveDetailInfo& cave);

    // True when at least one cave is unlocked.
    static bool HasUnlockMinerCave();
    // Some unlocked cave with an idle cart holds at least 1 of this mineral.
    static bool HasTarMineral(int propID);
    // An unlocked, idle train of the region has an order line for the mineral (full or not).
    static bool CanSendMineral(UIRegionType tarRegion, int tarPropID);
    // The countdown is below 1.
    static bool CanProduceMineral();
    // Whether the cave's unlock conditions hold: completed train orders (key "1") and the progression
    // level (key "2"), in list order, stopping at the first that fails. Publishes the unlock tip of each
    // condition it tests; changes no record. `notify` has no effect.
    static bool CanCaveUnlock(const MineralCaveConfig& config, const std::string& areaID, bool notify);
    // The hint text shown when a locked cave without the wait sign is tapped.
    static std::string GetUnlockTip(const std::string& caveAreaID);

    // Every cave not yet unlocked whose conditions hold waits for the player's tap.
    static void CheckCaveUnlock(bool notify);
    static void TouchUnlockCave(const std::string& areaID, bool notify);
    // Opens the cave at level 1 (free of charge), restarts the countdown and, when asked, unlocks the
    // first train of the cave's end region if that region still holds a locked train.
    static void UnlockCave(const std::string& areaID, bool checkUnlockTrain);
    // The levels themselves, applied, written and announced: MineLevelUpAction prices and charges them first
    // (and refuses the top level), so a player's level-up goes through the action.
    static void LvUpCave(int caveID);
    static void UnlockMiner(int caveID, int minerID);
    static void LvUpMiner(int caveID, int minerID);

    // Timed production on the shared countdown (key "MineralCaveProduceTime", default 60).
    static void MinuesMineralProduceTime(int second);
    static void SetNextMineralProduceTime(int second);
    static int GetMineralProduceTime();
    static void CheckMineralProduce();

    // Offline production. The leave time is stored at pause and quit (and by each paying check) as a local
    // date text; a check pays for the whole minutes since then, but only once per time away: the first
    // check after start-up, a resume or a stored leave time. A check in the middle of play (the HUD opens
    // after every map load) finds nothing due, so time spent playing is never paid as time away. A stored
    // leave time later than now (a clock that was ahead) gives way to now: the time away counts from there.
    static int GetOfflineMineralProduceTime();
    static void SetOfflineMineralProduceTime();
    static void CheckOfflineMineralProduce();
    // Whether the next check may count time away. Set by the process's first start-up (the leave time is the
    // last run's; later map loads come in the middle of play) and by each stored leave time; cleared by each
    // check and by a cave's unlock.
    static bool OfflineCheckDue() { return offlineCheckDue; }
    static void OfflineCheckDue(bool value) { offlineCheckDue = value; }

    // Mine-cart trips.
    static void SendMineralMax(const std::string& caveAreaID);
    static void SendMineral(const std::string& caveAreaID);
    static void SendMineral(const std::string& caveAreaID, const std::string& trainAreaID);
    static void StarPutDown(const std::string& caveAreaID);
    static void PutDownMineral(const std::string& caveAreaID, const std::string& trainAreaID);
    static void FreeMineralCave(const std::string& caveAreaID);

    // After loading: carts of caves that are not unlocked go back to Free (rewrites the file when one
    // changed); the end-of-load reset leaves every record as it is.
    static void CheckCaveAnimState();
    static void ResetCaveState() {}

private:
    static void PublishState(const MineralCaveDetailInfo& cave);
    static void Write();

    inline static bool offlineCheckDue = true;
};

}  // namespace Brenlow::UI
