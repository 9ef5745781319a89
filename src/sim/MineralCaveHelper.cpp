/*
 * Runs the mineral caves on their saved records: it opens them, raises levels, fills the ore stock
 * and drives the cart trips. The unlock and level methods copy capacity and dig power from the
 * config rows into the records, and production reads those copies. Two timers lower one countdown
 * shared by all caves and dig once it reaches 0; time away is paid from a stored leave time,
 * guarded by offlineCheckDue. A trip passes through SendMineral, StarPutDown, PutDownMineral and
 * FreeMineralCave in that order, each step writing the save before it publishes the new cart
 * state.
 */
#include "sim/MineralCaveHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/IntervalTimer.h"
#include "sim/PlayerHelper.h"
#include "sim/TrainHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

namespace {

// Null without a save manager or without a cave set; the callers test for it and then do nothing
// or report nothing found.
MineralCaveInfoSet* Caves() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->MineralCaveInfo_Save() : nullptr;
}

// A whole number from a configuration text; `what` names it in the error log of a text that is none.
int ParseInt(const std::string& text, const std::string& what) {
    int value = 0;
    if (ConfigCheck::ParseInt(text, value)) return value;
    Debuger::LogError(what + ": \"" + text + "\" is not a whole number; read as 0");
    return 0;
}

// The last row counts as the top, so level tables must be sorted by ascending level. An empty
// table gives 0, which makes the level-up methods return at once.
template <class Row>
int LastLevel(const std::vector<Row>& rows) {
    return rows.empty() ? 0 : rows.back().level;
}

// Finds the row of a level after pulling the level into the table's range: with rows 1 to 5, level
// 9 gives row 5 and level 0 gives row 1. A gap inside the table still gives null, since the match
// is exact.
template <class Row>
const Row* LevelRow(const std::vector<Row>& rows, int level) {
    if (rows.empty()) return nullptr;
    // The inner max keeps the upper bound from falling below 1, because std::clamp is undefined
    // when its bounds are crossed.
    level = std::clamp(level, 1, std::max(1, rows.back().level));
    for (const Row& row : rows)
        if (row.level == level) return &row;
    return nullptr;
}

// Logs a miss, so it suits callers that expect the cave to exist.
MineralCaveDetailInfo* CaveByID(int caveID) {
    MineralCaveInfoSet* caves = Caves();
    if (caves)
        for (MineralCaveDetailInfo& cave : *caves)
            if (cave.id == caveID) return &cave;
    Debuger::LogError("no saved cave with id " + std::to_string(caveID));
    return nullptr;
}

// `what` names the calling method in the log line, which is the only trace left when a step is
// dropped for an unknown area.
MineralCaveDetailInfo* CaveOrLog(const std::string& areaID, const char* what) {
    MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(areaID);
    if (!cave) Debuger::LogError(std::string(what) + ": no saved cave \"" + areaID + "\"");
    return cave;
}

// The train of an area that is unlocked and at the station.
TrainDetailInfo* FreeTrain(const std::string& trainAreaID) {
    TrainDetailInfo* train = TrainHelper::GetTrainInfo(trainAreaID);
    if (!train || train->state != UIBuildingState::Unlock || train->animState != TrainAnimState::Free)
        return nullptr;
    return train;
}

}  // namespace

// ---- Lookups ----

const MineralCaveConfig* MineralCaveHelper::GetMineralCaveConfig(int id) {
    const ConfigManager* config = ConfigManager::I();
    if (config)
        for (const MineralCaveConfig& row : config->MineralCaves_Configs)
            if (row.id == id) return &row;
    return nullptr;
}

const MinerConfig* MineralCaveHelper::GetMinerConfig(int id) {
    const ConfigManager* config = ConfigManager::I();
    if (config)
        for (const MinerConfig& row : config->Miner_Configs)
            if (row.id == id) return &row;
    return nullptr;
}

// Asking for one level past the top returns the last row and not null, so a caller that needs to
// know the top must compare levels itself.
const MineralCaveLevelConfig* MineralCaveHelper::GetMineralCaveLevelConfig(const MineralCaveConfig& config,
                                                                           int level) {
    return LevelRow(config.infos, level);
}

const MineralCaveLevelConfig* MineralCaveHelper::GetMineralCaveLevelConfig(int id, int level) {
    const MineralCaveConfig* config = GetMineralCaveConfig(id);
    return config ? GetMineralCaveLevelConfig(*config, level) : nullptr;
}

const MinerLevelConfig* MineralCaveHelper::GetMinerLevelConfig(const MinerConfig& config, int level) {
    return LevelRow(config.infos, level);
}

const MinerLevelConfig* MineralCaveHelper::GetMinerLevelConfig(int id, int level) {
    const MinerConfig* config = GetMinerConfig(id);
    return config ? GetMinerLevelConfig(*config, level) : nullptr;
}

// The pointer leads into the saved set itself: a change made through it is a change to the save
// data, and reaches the file with the next Write.
MineralCaveDetailInfo* MineralCaveHelper::GetMineralCaveInfo(const std::string& areaID) {
    MineralCaveInfoSet* caves = Caves();
    if (caves)
        for (MineralCaveDetailInfo& cave : *caves)
            if (cave.areaID == areaID) return &cave;
    return nullptr;
}

MinerDetailInfo* MineralCaveHelper::GetMinerDetailInfo(int caveID, int minerID) {
    MineralCaveInfoSet* caves = Caves();
    if (!caves) return nullptr;
    for (MineralCaveDetailInfo& cave : *caves) {
        // Miner ids are matched only inside the cave asked for, so the same miner id in another
        // cave is not picked up.
        if (cave.id != caveID) continue;
        for (MinerDetailInfo& miner : cave.workers)
            if (miner.id == minerID) return &miner;
    }
    return nullptr;
}

SaveList<MinerDetailInfo> MineralCaveHelper::GetMinerList(const MineralCaveConfig& caveConfig) {
    SaveList<MinerDetailInfo> miners = SaveList<MinerDetailInfo>::Empty();
    for (int minerID : caveConfig.minerGroup) {
        const MinerConfig* row = GetMinerConfig(minerID);
        // A missing row is logged but the miner is still added under the raw id, so the list keeps
        // one entry per id of the group.
        if (!row)
            Debuger::LogError("cave " + std::to_string(caveConfig.id) + ": no miner row " +
                              std::to_string(minerID));
        MinerDetailInfo miner;
        miner.id = row ? row->id : minerID;
        miner.caveID = caveConfig.id;
        miners.push_back(miner);
    }
    return miners;
}

// Adds up the digAtk stored in each miner record, which UnlockMiner and LvUpMiner refresh; the
// config table is not consulted here.
int MineralCaveHelper::GetDigAtk(const MineralCaveDetailInfo& cave) {
    int dig = 0;
    for (const MinerDetailInfo& miner : cave.workers)
        if (miner.unlock) dig += miner.digAtk;
    return dig;
}

// ---- Queries ----

bool MineralCaveHelper::HasUnlockMinerCave() {
    const MineralCaveInfoSet* caves = Caves();
    if (!caves) return false;
    for (const MineralCaveDetailInfo& cave : *caves)
        if (cave.state == UIBuildingState::Unlock) return true;
    return false;
}

bool MineralCaveHelper::HasTarMineral(int propID) {
    const MineralCaveInfoSet* caves = Caves();
    if (!caves) return false;
    // The cart must be idle because ore stays in the cave's stock until it is put down, so a cave
    // whose cart is on its way would otherwise be counted as available.
    for (const MineralCaveDetailInfo& cave : *caves)
        if (cave.state == UIBuildingState::Unlock && cave.animState == MineralCaveAnimState::Free &&
            cave.mineralId == propID && cave.mineralCapCur >= 1)
            return true;
    return false;
}

// Looks through all trains of the region, while the one-argument SendMineral goes to the first
// train only and tests that one again itself.
bool MineralCaveHelper::CanSendMineral(UIRegionType tarRegion, int tarPropID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save ? save->AreasOfRegion(tarRegion) : nullptr;
    if (!areas) return false;
    for (const std::string& areaID : *areas) {
        const TrainDetailInfo* train = FreeTrain(areaID);
        if (!train) continue;
        for (const TrainOrderInfo& line : train->props)
            if (line.propID == tarPropID) return true;
    }
    return false;
}

bool MineralCaveHelper::CanProduceMineral() {
    return GetMineralProduceTime() < 1;
}

// A list with no condition of key "1" or "2" counts as fulfilled, since other keys are skipped. A
// value that is no number keeps the cave shut.
bool MineralCaveHelper::CanCaveUnlock(const MineralCaveConfig& config, const std::string& areaID,
                                      bool /*notify*/) {
    for (const StringKeyValue& condition : config.unlockPrice) {
        if (condition.key != "1" && condition.key != "2") continue;
        int required = 0;
        if (!ConfigCheck::ParseInt(condition.value, required)) {
            Debuger::LogError("cave " + std::to_string(config.id) + ": unlock value \"" + condition.value +
                              "\" is not a number");
            return false;
        }
        const bool orders = condition.key == "1";
        const int current = orders ? PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0)
                                   : PlayerHelper::GetProgressionLevel();
        // Sent before the comparison, so the tip also goes out for a condition that is met. With 4
        // orders done of 10 required it carries "4" and "10", and the next line then refuses.
        AreaEvent::ShowUnlockTip(areaID, std::to_string(current), condition.value, orders ? 1 : 2);
        if (current < required) return false;
    }
    return true;
}

// Chooses the text in steps: up to progression level 2 it names level 3 whatever the cave asks
// for, and an empty area id gives the coming-soon text. After that the first condition of key "1"
// or "2" in the row decides, whether or not it is already met. Without a record, row or such
// condition it falls back to level 3.
std::string MineralCaveHelper::GetUnlockTip(const std::string& caveAreaID) {
    const IWindowDoor& door = WindowDoor::I();
    auto levelText = [&door](const std::string& value) {
        return StringFormat::Format(door.GetText("mine_tip_locked_01"), value);
    };
    if (PlayerHelper::GetProgressionLevel() <= 2) return levelText("3");
    if (caveAreaID.empty()) return door.GetText("GE_tip_coming_soon");
    const MineralCaveDetailInfo* cave = GetMineralCaveInfo(caveAreaID);
    const MineralCaveConfig* row = cave ? GetMineralCaveConfig(cave->id) : nullptr;
    if (row)
        for (const StringKeyValue& condition : row->unlockPrice) {
            if (condition.key == "1")
                return StringFormat::Format(door.GetText("mine_tip_locked_02"), condition.value);
            if (condition.key == "2") return levelText(condition.value);
        }
    return levelText("3");
}

// ---- Unlock and levels ----

void MineralCaveHelper::CheckCaveUnlock(bool notify) {
    MineralCaveInfoSet* caves = Caves();
    if (!caves) return;
    // Area ids are gathered first and handled after the loop, so the writes and events of
    // TouchUnlockCave do not run while the cave set is being walked.
    std::vector<std::string> ready;
    for (const MineralCaveDetailInfo& cave : *caves) {
        if (cave.state == UIBuildingState::Unlock) continue;
        const MineralCaveConfig* row = GetMineralCaveConfig(cave.id);
        if (!row) {
            Debuger::LogError("cave " + cave.areaID + ": no cave row " + std::to_string(cave.id));
            continue;
        }
        // Only the unlock state filters caves out, so one that already waits for its tap is found
        // ready again and is written and published again on each call.
        if (CanCaveUnlock(*row, cave.areaID, false)) ready.push_back(cave.areaID);
    }
    for (const std::string& areaID : ready) TouchUnlockCave(areaID, notify);
}

// Marks the cave as waiting but leaves its state alone: it produces nothing and cannot level up
// until UnlockCave runs.
void MineralCaveHelper::TouchUnlockCave(const std::string& areaID, bool notify) {
    MineralCaveDetailInfo* cave = CaveOrLog(areaID, "TouchUnlockCave");
    if (!cave) return;
    cave->waitTouchUnlock = true;
    cave->animState = MineralCaveAnimState::WaitUnlock;
    Write();
    if (notify) PublishState(*cave);
}

// Sets the whole record before Write and the unlock event, so listeners that look the cave up find
// it open, at level 1 and with its capacity.
void MineralCaveHelper::UnlockCave(const std::string& areaID, bool checkUnlockTrain) {
    MineralCaveDetailInfo* cave = CaveOrLog(areaID, "UnlockCave");
    if (!cave) return;
    cave->level = 1;
    cave->animState = MineralCaveAnimState::Free;
    cave->state = UIBuildingState::Unlock;
    cave->waitTouchUnlock = false;
    // The capacity is copied into the record because production compares the stock with this copy.
    // A text that is no whole number gives 0, and a cave with capacity 0 is passed over as full.
    if (const MineralCaveLevelConfig* row = GetMineralCaveLevelConfig(cave->id, 1))
        cave->mineralCapMax = ParseInt(row->mineralCap, "cave " + std::to_string(cave->id) + " capacity");
    else
        Debuger::LogError("cave " + areaID + ": no level-1 row for cave " + std::to_string(cave->id));
    Write();
    AreaEvent::UnlockTrigger(areaID, 1, 0, 0);
    // The countdown belongs to all caves together: opening a second cave with 10 seconds left puts
    // the first one back to 60 as well.
    SetNextMineralProduceTime(ProduceInterval);
    // Nothing was mined before the unlock: an older leave time must not pay.
    offlineCheckDue = false;
    if (checkUnlockTrain && TrainHelper::CheckUnlockTrain(cave->endRegion)) {
        SaveInfoManager* save = SaveInfoManager::I();
        const std::vector<std::string>* trains = save ? save->AreasOfRegion(cave->endRegion) : nullptr;
        if (trains && !trains->empty()) TrainHelper::UnlockTrain(trains->front());
    }
    NativeBridge::DKHelper::SendUnlockReport("caves", areaID, cave->level);
}

// Applies a level without charging for it. The bound check stops at the last row's level, and the
// new capacity takes effect with the next production; the current stock is left as it is.
void MineralCaveHelper::LvUpCave(int caveID) {
    MineralCaveDetailInfo* cave = CaveByID(caveID);
    const MineralCaveConfig* config = GetMineralCaveConfig(caveID);
    if (!cave || !config || cave->level >= LastLevel(config->infos)) return;
    ++cave->level;
    // If the new level has no row of its own, the old capacity stays in the record.
    if (const MineralCaveLevelConfig* row = GetMineralCaveLevelConfig(*config, cave->level))
        cave->mineralCapMax = ParseInt(row->mineralCap, "cave " + std::to_string(caveID) + " capacity");
    Write();
    AreaEvent::LvUpTrigger(cave->areaID, cave->level);
    NativeBridge::DKHelper::SendUpgradeReport("caves", cave->areaID, cave->level);
}

// Sets level 1 whatever level the miner had, so it is for locked miners only; calling it on a
// level-4 miner would throw three levels away. MineLevelUpAction reaches it only when the quote is
// a hire.
void MineralCaveHelper::UnlockMiner(int caveID, int minerID) {
    MinerDetailInfo* miner = GetMinerDetailInfo(caveID, minerID);
    if (!miner) {
        Debuger::LogError("UnlockMiner: cave " + std::to_string(caveID) + " has no miner " +
                          std::to_string(minerID));
        return;
    }
    miner->unlock = true;
    miner->level = 1;
    if (const MinerLevelConfig* row = GetMinerLevelConfig(minerID, 1))
        miner->digAtk = ParseInt(row->digAtk, "miner " + std::to_string(minerID) + " digAtk");
    Write();
}

// Does not test whether the miner is unlocked: a locked one would gain a level yet still add
// nothing to GetDigAtk. MineLevelUpAction sends locked miners to UnlockMiner instead.
void MineralCaveHelper::LvUpMiner(int caveID, int minerID) {
    MinerDetailInfo* miner = GetMinerDetailInfo(caveID, minerID);
    const MinerConfig* config = GetMinerConfig(minerID);
    if (!miner || !config || miner->level >= LastLevel(config->infos)) return;
    ++miner->level;
    // digAtk is a stored copy of the row's value, so raising the level alone would not raise
    // production.
    if (const MinerLevelConfig* row = GetMinerLevelConfig(*config, miner->level))
        miner->digAtk = ParseInt(row->digAtk, "miner " + std::to_string(minerID) + " digAtk");
    Write();
    NativeBridge::DKHelper::SendUpgradeReport(std::to_string(minerID), miner->level);
}

// ---- Timed production ----

int MineralCaveHelper::GetMineralProduceTime() {
    // With nothing stored yet the answer is a full interval, so the first production has to wait
    // 60 seconds too.
    return Engine::PlayerPrefs::GetInt(MineralCaveProduceTime_SaveKey, ProduceInterval);
}

void MineralCaveHelper::SetNextMineralProduceTime(int second) {
    Engine::PlayerPrefs::SetInt(MineralCaveProduceTime_SaveKey, second);
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every accelerated second while a cave is unlocked: the production countdown, then the production when
// it has run out.
const IntervalTimer kCaveCountdown(
    {Beat::AcceleratedSecond, 1, 0}, "MineralCaveHelper.MinuesMineralProduceTime",
    [] { MineralCaveHelper::MinuesMineralProduceTime(1); },
    [] { return MineralCaveHelper::HasUnlockMinerCave(); });
// Shares the countdown's condition, so with no open cave neither runs and the stored countdown
// stands still.
const IntervalTimer kCaveProduce(
    {Beat::AcceleratedSecond, 1, 1}, "MineralCaveHelper.CheckMineralProduce",
    [] { MineralCaveHelper::CheckMineralProduce(); }, [] { return MineralCaveHelper::HasUnlockMinerCave(); });

}  // namespace

void MineralCaveHelper::MinuesMineralProduceTime(int second) {
    // The test setting replaces the step passed in, so the countdown then falls by that amount on
    // each call.
    if (TestHelper::UseTestMineralProduceTime) second = TestHelper::TestMineralProduceTime;
    // Stops at 0: with 3 seconds left and a step of 5 the result is 0, which CanProduceMineral
    // accepts, and the surplus of 2 is not carried into the next interval.
    const int left = std::max(0, GetMineralProduceTime() - second);
    SetNextMineralProduceTime(left);
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("矿洞 生产冷却减少{0}s 剩余:{1}s", second, left), 1);
}

void MineralCaveHelper::CheckMineralProduce() {
    if (!CanProduceMineral()) return;
    // Restarted before the caves are looked at, so a round in which each cave is full or closed
    // still uses up its interval.
    SetNextMineralProduceTime(ProduceInterval);
    MineralCaveInfoSet* caves = Caves();
    if (!caves) return;
    std::vector<std::string> produced;
    for (MineralCaveDetailInfo& cave : *caves) {
        if (cave.state != UIBuildingState::Unlock || cave.mineralCapCur >= cave.mineralCapMax) continue;
        const int dig = GetDigAtk(cave);
        // Adds in 64 bits and then cuts at the capacity, so a large dig power cannot overflow int.
        // With capacity 100, stock 95 and dig 20 the stock becomes 100 and the other 15 are lost.
        cave.mineralCapCur = static_cast<int>(
            std::min<int64_t>(cave.mineralCapMax, static_cast<int64_t>(cave.mineralCapCur) + dig));
        if (Debuger::EnableDebug())
            Debuger::Log(
                StringFormat::Format("矿洞 ID:{0} 生产:{1} 产量:{2}", cave.areaID, cave.mineralId, dig), 1);
        // A cave whose miners are all locked digs 0 but is still listed, so its change event goes
        // out as well.
        produced.push_back(cave.areaID);
    }
    if (produced.empty()) return;
    // Events go out once all stocks are updated, so a listener that reads several caves sees the
    // finished round; one Write then covers them all.
    for (const std::string& areaID : produced) PropChangeEvent::Trigger(PropChangeType::Mineral, areaID);
    Write();
}

// ---- Offline production ----

int MineralCaveHelper::GetOfflineMineralProduceTime() {
    const std::string stored = Engine::PlayerPrefs::GetString(Offline_MineralCaveProduceTime_SaveKey, "");
    if (stored.empty()) return 0;
    const DateTime last = TimeUtility::StringToDateTime(stored);
    const DateTime now = TimeUtility::GetCurrentServerTime();
    // Division toward zero means 119 seconds count as 1 minute and a leave time 30 seconds ahead
    // counts as 0. Only one at least a full minute ahead turns negative, which is what
    // CheckOfflineMineralProduce tests for.
    const int64_t minutes = now.MillisecondsSince(last) / 60'000;  // toward zero
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("矿洞离线 上次离线时间:{0} 本次登陆时间{1} 总分钟数：{2}", stored,
                                          TimeUtility::DateTimeToString(now), minutes),
                     1);
    // Keeps an extreme date difference inside int, where a plain cast could wrap and change sign.
    return static_cast<int>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
}

void MineralCaveHelper::SetOfflineMineralProduceTime() {
    // Storing a leave time arms the next check. CheckOfflineMineralProduce also stores one as part
    // of its own work and therefore has to clear the flag afterwards.
    offlineCheckDue = true;
    const DateTime now = TimeUtility::GetCurrentServerTime();
    const std::string nowText = TimeUtility::DateTimeToString(now);
    const std::string stored = Engine::PlayerPrefs::GetString(Offline_MineralCaveProduceTime_SaveKey, "");
    // A leave time later than now was stored under a clock that was ahead: counting from it would give
    // nothing until that clock's time comes round. The time away counts from now instead.
    if (!stored.empty() && TimeUtility::StringToDateTime(stored) > now)
        Debuger::LogWarning("cave: the stored leave time " + stored + " is later than now (" + nowText +
                            "); the time away counts from now");
    Engine::PlayerPrefs::SetString(Offline_MineralCaveProduceTime_SaveKey, nowText);
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("矿洞离线 设置离线时间now:{0}", nowText), 1);
}

void MineralCaveHelper::CheckOfflineMineralProduce() {
    if (!offlineCheckDue) return;  // playing since the last check: nothing was away
    // Must be read before SetOfflineMineralProduceTime below replaces the stored time, or the time
    // away would come out as 0.
    const int minutes = GetOfflineMineralProduceTime();
    if (minutes < 0) SetOfflineMineralProduceTime();  // a leave time in the future: from now on
    if (minutes < 1) {
        // Less than a minute away pays nothing and still uses up the check; the flag is cleared
        // after the call above, which would have set it again.
        offlineCheckDue = false;
        return;
    }
    // The leave time moves to now before anything is paid, so the same minutes cannot be counted
    // twice. This also holds when there is no cave set to pay into.
    SetOfflineMineralProduceTime();
    offlineCheckDue = false;
    MineralCaveInfoSet* caves = Caves();
    if (!caves) return;
    // Without a config manager the factor is 0, so the time away passes without gain.
    const float factor =
        ConfigManager::I() ? ConfigManager::I()->GetGlobalFloat(OfflineFactorGlobalID, 0.0f) : 0.0f;
    for (MineralCaveDetailInfo& cave : *caves) {
        if (cave.state != UIBuildingState::Unlock || cave.mineralCapCur >= cave.mineralCapMax) continue;
        // One minute away equals one production interval, scaled by the factor. For example, dig
        // 12 over 45 minutes is 540, and a factor of 0.5 would make it 270. The product of dig and
        // minutes is taken in 64 bits because it can exceed int.
        const float product = factor * static_cast<float>(static_cast<int64_t>(GetDigAtk(cave)) * minutes);
        const int64_t gain = static_cast<int64_t>(std::floor(product));
        // A negative gain counts as 0, so time away cannot lower the stock. With stock 50,
        // capacity 200 and a gain of 270 the cave ends at 200.
        cave.mineralCapCur = static_cast<int>(std::min<int64_t>(
            cave.mineralCapMax, static_cast<int64_t>(cave.mineralCapCur) + std::max<int64_t>(0, gain)));
        if (Debuger::EnableDebug())
            Debuger::Log(
                StringFormat::Format("矿洞离线 矿洞id:{0} 离线时间:{1} 收益{2} ", cave.areaID, minutes, gain),
                1);
    }
    Write();
}

// ---- Mine-cart trips ----

void MineralCaveHelper::SendMineralMax(const std::string& caveAreaID) {
    // Asks for a matching order line first; the SendMineral it calls checks the cart and the train
    // but not what the train has ordered.
    const MineralCaveDetailInfo* cave = CaveOrLog(caveAreaID, "SendMineralMax");
    if (cave && CanSendMineral(cave->endRegion, cave->mineralId)) SendMineral(caveAreaID);
}

// Picks the destination itself: the first train area of the cave's end region. If that train is
// locked or away, the cart stays where it is and no other train is tried.
void MineralCaveHelper::SendMineral(const std::string& caveAreaID) {
    MineralCaveDetailInfo* cave = GetMineralCaveInfo(caveAreaID);
    if (!cave || cave->state != UIBuildingState::Unlock || cave->animState != MineralCaveAnimState::Free)
        return;
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* trains = save ? save->AreasOfRegion(cave->endRegion) : nullptr;
    if (!trains || trains->empty()) return;
    if (!FreeTrain(trains->front())) return;
    cave->animState = MineralCaveAnimState::MoveToTar;
    // Set before PublishState, which copies the target into the event. No ore is deducted here;
    // the stock changes only in PutDownMineral.
    cave->tarTrainAreaID = trains->front();
    Write();
    PublishState(*cave);
}

// Checks the train but not the cave, so the caller has to make sure that the cave is open and its
// cart idle.
void MineralCaveHelper::SendMineral(const std::string& caveAreaID, const std::string& trainAreaID) {
    MineralCaveDetailInfo* cave = CaveOrLog(caveAreaID, "SendMineral");
    if (!cave || !FreeTrain(trainAreaID)) return;
    cave->animState = MineralCaveAnimState::MoveToTar;
    cave->tarTrainAreaID = trainAreaID;
    Write();
    PublishState(*cave);
}

// Only the cart state changes here; the ore is moved later, by PutDownMineral.
void MineralCaveHelper::StarPutDown(const std::string& caveAreaID) {
    MineralCaveDetailInfo* cave = CaveOrLog(caveAreaID, "StarPutDown");
    if (!cave) return;
    cave->animState = MineralCaveAnimState::PutDownRes;
    Write();
    PublishState(*cave);
}

// Moves ore from the cave's stock into the train's order. If the train has left or has no open
// line for the mineral, nothing is moved and the cart still turns back with the stock intact.
void MineralCaveHelper::PutDownMineral(const std::string& caveAreaID, const std::string& trainAreaID) {
    MineralCaveDetailInfo* cave = CaveOrLog(caveAreaID, "PutDownMineral");
    if (!cave) return;
    if (TrainDetailInfo* train = TrainHelper::GetTrainInfo(trainAreaID);
        train && train->animState == TrainAnimState::Free) {
        for (TrainOrderInfo& line : train->props) {
            if (line.propID != cave->mineralId || line.curValue >= line.maxValue) continue;
            // Takes the smaller of the line's room and the cave's stock: a line at 30 of 50 and a
            // stock of 35 move 20, leaving the line full and 15 in the cave. The lower bound of 0
            // keeps a negative stock from draining the line.
            const int moved = std::max(0, std::min(line.maxValue - line.curValue, cave->mineralCapCur));
            line.curValue += moved;
            cave->mineralCapCur -= moved;
            // The filled line is saved before the order is checked for completion; the lowered
            // cave stock reaches its own file with the Write further down.
            SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Train);
            TrainHelper::CheckTrainOrderComplete(trainAreaID, true);
            PropChangeEvent::Trigger(PropChangeType::Mineral, caveAreaID);
            // One trip fills one line at most. Leaving at once also means that neither the line
            // nor the train is touched after the completion check.
            break;
        }
    }
    // The order above may have unlocked caves; look the cart up again before moving it on.
    cave = GetMineralCaveInfo(caveAreaID);
    if (!cave) return;
    cave->animState = MineralCaveAnimState::Back;
    Write();
    PublishState(*cave);
}

// Ends the trip. The target is cleared before publishing, so the event carries no train area, and
// the idle state lets SendMineral and HasTarMineral accept the cave again.
void MineralCaveHelper::FreeMineralCave(const std::string& caveAreaID) {
    MineralCaveDetailInfo* cave = CaveOrLog(caveAreaID, "FreeMineralCave");
    if (!cave) return;
    cave->animState = MineralCaveAnimState::Free;
    cave->tarTrainAreaID = std::string();
    Write();
    PublishState(*cave);
}

// ---- After loading ----

void MineralCaveHelper::CheckCaveAnimState() {
    MineralCaveInfoSet* caves = Caves();
    if (!caves) return;
    bool changed = false;
    for (MineralCaveDetailInfo& cave : *caves) {
        // Touches only caves that are not open, such as one left in WaitUnlock; waitTouchUnlock
        // keeps its value. Open caves keep their cart state, so a trip saved halfway is still
        // halfway after loading.
        if (cave.state == UIBuildingState::Unlock || cave.animState == MineralCaveAnimState::Free) continue;
        cave.animState = MineralCaveAnimState::Free;
        changed = true;
    }
    if (changed) Write();
}

// Fills a new context from the record as it stands, so callers must set the cart state and target
// before calling.
void MineralCaveHelper::PublishState(const MineralCaveDetailInfo& cave) {
    auto context = std::make_shared<MineralAnimContext>();
    context->areaID = cave.areaID;
    context->mineralID = cave.mineralId;
    context->trainAreaID = cave.tarTrainAreaID;
    context->state = cave.animState;
    AnimStartEvent::Trigger(UIAnimType::Mineral, context);
}

// Saves the cave data as a whole, so one call after several changes is enough. Without a save
// manager it does nothing, and the caller is not told.
void MineralCaveHelper::Write() {
    if (SaveInfoManager* save = SaveInfoManager::I()) save->WriteSaveInfo(SaveInfoType::MineralCave);
}

}  // namespace Brenlow::UI

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { Brenlow::UI::MineralCaveHelper::OfflineCheckDue(true); });
}  // namespace
