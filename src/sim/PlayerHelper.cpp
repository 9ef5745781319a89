/*
 * Keeps the player's level, play time, video counts and lifetime counters in PlayerPrefs, and
 * handles the expansion to the next level. CheckPlayerCouldExtension tests an expansion through
 * CheckCondition and CheckCost, PayCost takes its price, ProgressionLevelUp stores the new level,
 * and InitData then resets the save sets by the row of that stored level. Stored goods, areas and
 * workers live in the save system's sets instead of PlayerPrefs. A timer adds play time and
 * repeats the expansion check each second, and another sends the analytics properties.
 */
#include "sim/PlayerHelper.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "events/RedDotEvent.h"
#include "platform/DKHelper.h"
#include "platform/NativeBridgeManager.h"
#include "platform/ReportValues.h"
#include "platform/TimeUtility.h"
#include "save/KeyValue.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/EventHelper.h"
#include "sim/IntervalTimer.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

using Brenlow::NativeBridge::DKHelper;
using Brenlow::NativeBridge::NativeBridgeManager;

namespace {

// Sum of the first items of the storages listed under a region.
int64_t FirstItemSum(SaveInfoManager& save, UIRegionType region, int onlyPropID = 0) {
    // Only the first item of each storage counts, and an id without a record or goods is skipped.
    // With onlyPropID 0 any first item is added: storages holding 5 planks, 3 strips and 4 planks
    // give 12, but 9 when asked for planks.
    const std::vector<std::string>* areas = save.RegionToAreaDic().TryGet(region);
    StorageInfoSet* storages = save.StorageInfo_Save();
    if (!areas || !storages) return 0;
    int64_t sum = 0;
    for (const std::string& id : *areas) {
        const StorageDetailInfo* info = storages->TryGet(id);
        if (!info || info->props.empty()) continue;
        if (onlyPropID != 0 && info->props[0].id != onlyPropID) continue;
        sum += info->props[0].num;
    }
    return sum;
}

// The whole text must be a number: "12" and "-5" pass, while "", "12x", " 12" and "+12" fail, as
// does a value beyond 64 bits. out can be written even on failure (12 for "12x"), so use it only
// after true.
bool ParseInt(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

std::string FirstAreaOf(const SaveInfoManager& save, UIRegionType region) {
    const std::vector<std::string>* areas = save.AreasOfRegion(region);
    return areas ? areas->front() : std::string();
}

// The day's count under countKey: back to 0 (and the day stored) when the server clock's calendar day
// is not the stored one.
int TodayCount(const std::string& countKey, const std::string& dateKey) {
    // Reading is what performs the day change, so a getter built on this may write both keys. The
    // dates are tested for being different, not later, so a clock moved back a day restarts the
    // count too.
    const DateTime now = TimeUtility::GetCurrentServerTime();
    const DateTime last = TimeUtility::LoadDatetime(dateKey);
    if (now.Date() != last.Date()) {
        Engine::PlayerPrefs::SetInt(countKey, 0);
        TimeUtility::SaveDatetime(dateKey, now);
        return 0;
    }
    return Engine::PlayerPrefs::GetInt(countKey, 0);
}

}  // namespace

// ---- Progression ----

int PlayerHelper::GetProgressionLevel() {
    return Engine::PlayerPrefs::GetInt(ProgressionConfig_SaveKey, 1);
}

// The argument is the number of levels to add, not the level to reach.
void PlayerHelper::ProgressionLevelUp(int level) {
    const int next = GetProgressionLevel() + level;
    Engine::PlayerPrefs::SetInt(ProgressionConfig_SaveKey, next);
    // Time_GameLvUp holds the play time at the previous level-up. It is read before it is
    // overwritten below, so the report gets the minutes between the two: 1559 s now and 600 s then
    // give 959 / 60 = 15.
    const int last = Engine::PlayerPrefs::GetInt(Time_GameLvUp, 0);
    const int total = GetTotalGameTime();
    DKHelper::SendUpgradeReport({KeyValue("target_key", "progress_levels_up"), KeyValue("levels", next),
                                 KeyValue("time_cost", (total - last) / 60)});
    Engine::PlayerPrefs::SetInt(Time_GameLvUp, total);
    NativeBridgeManager::SetEventCommonField("progress_level", std::to_string(next));
}

// More than a question: the call may create the one-time bubble event, and it sends the red dot
// its state, on or off, each time. Without a row for the next level the answer is false.
bool PlayerHelper::CheckPlayerCouldExtension() {
    const int level = GetProgressionLevel();
    const ConfigManager* config = ConfigManager::I();
    SaveInfoManager* save = SaveInfoManager::I();
    const ProgressionConfig* row = config ? config->GetProgressionConfig(level + 1) : nullptr;

    // The preference key makes this happen once: the branch needs it absent and sets it right
    // after creating the event.
    if (level == 1 && save && SystemDefine::HasTutorial(TutorialStep::Tul_18) &&
        FirstItemSum(*save, UIRegionType::PeeledLog_1) > 1 &&
        !Engine::PlayerPrefs::HasKey(CreateTulBubbleEvent_SaveKey)) {
        EventHelper::CreateTulBubbleEvent();
        Engine::PlayerPrefs::SetString(CreateTulBubbleEvent_SaveKey, "value");
    }

    const bool show = row && level < row->level && CheckCondition(*row) && CheckCost(*row);
    RedDotEvent::Trigger(RedDotType::Extension, show);
    return show;
}

// Looks at the first condition only, and holds the level back only for the kind "porter". Every
// Stevedore route must then have reached the needed level: with 3 needed, routes at 3, 5 and 2
// fail because of the last. Having no routes passes.
bool PlayerHelper::CheckCondition(const ProgressionConfig& _config) {
    if (_config.upgradeCondition.empty() || _config.upgradeCondition[0].key != "porter") return true;
    int64_t need = 0;
    if (!ParseInt(_config.upgradeCondition[0].value, need)) {
        Debuger::LogError("progression level " + std::to_string(_config.level) + ": porter condition \"" +
                          _config.upgradeCondition[0].value + "\" is not a number");
        return false;
    }
    SaveInfoManager* save = SaveInfoManager::I();
    const PorterInfoSet* routes = save ? save->PorterInfo_Save() : nullptr;
    if (!routes) return true;
    for (const auto& [id, route] : *routes)
        if (route.type == UIPorterType::Stevedore && route.level < need) return false;
    return true;
}

// Compares each price with the stock and takes nothing. PayCost has the same split between
// currencies and stored goods, so a new kind of price belongs in both switches. A key that is not
// a number, or is none of the listed props, does not count as a cost.
bool PlayerHelper::CheckCost(const ProgressionConfig& _config) {
    SaveInfoManager* save = SaveInfoManager::I();
    for (const StringKeyValue& price : _config.upgradePrice) {
        int64_t propID = 0;
        if (!ParseInt(price.key, propID)) continue;
        int64_t amount = 0;
        switch (propID) {
            case PropsHelper::PROPID_GOLD:
            case PropsHelper::PROPID_DIAMOND:
            case PropsHelper::PROPID_FAME:
            case PropsHelper::PROPID_MANAGER_TICKET:
                if (!PropsHelper::CheckPrice(static_cast<int>(propID), price.value)) return false;
                break;
            case PropsHelper::PROPID_PEELEDLOG:
                // Peeled logs are counted as whatever lies first in their region's storages,
                // whereas planks and strips share ProductStorage_1 and have to be told apart by
                // id.
                if (!ParseInt(price.value, amount) || !save ||
                    FirstItemSum(*save, UIRegionType::PeeledLog_1) < amount)
                    return false;
                break;
            case PropsHelper::PROPID_WOOD_PLANK:
            case PropsHelper::PROPID_WOOD_STRIP:
                if (!ParseInt(price.value, amount) || !save ||
                    FirstItemSum(*save, UIRegionType::ProductStorage_1, static_cast<int>(propID)) < amount)
                    return false;
                break;
            default:
                break;
        }
    }
    return true;
}

int64_t PlayerHelper::StoredGoods(int propID) {
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save) return 0;
    if (propID == PropsHelper::PROPID_PEELEDLOG) return FirstItemSum(*save, UIRegionType::PeeledLog_1);
    return FirstItemSum(*save, UIRegionType::ProductStorage_1, propID);
}

// CheckCost must have passed first: the prices are taken one after another, and nothing is given
// back when a later one falls short.
void PlayerHelper::PayCost(const ProgressionConfig& _config) {
    SaveInfoManager* save = SaveInfoManager::I();
    for (const StringKeyValue& price : _config.upgradePrice) {
        int64_t propID = 0, amount = 0;
        if (!ParseInt(price.key, propID)) continue;
        switch (propID) {
            case PropsHelper::PROPID_GOLD:
            case PropsHelper::PROPID_DIAMOND:
            case PropsHelper::PROPID_FAME:
            case PropsHelper::PROPID_MANAGER_TICKET:
                PropsHelper::PayPrice(static_cast<int>(propID), price.value);
                break;
            case PropsHelper::PROPID_PEELEDLOG:
            case PropsHelper::PROPID_WOOD_PLANK:
            case PropsHelper::PROPID_WOOD_STRIP: {
                if (!ParseInt(price.value, amount) || !save) break;
                const bool peeled = propID == PropsHelper::PROPID_PEELEDLOG;
                const UIRegionType region =
                    peeled ? UIRegionType::PeeledLog_1 : UIRegionType::ProductStorage_1;
                const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(region);
                StorageInfoSet* storages = save->StorageInfo_Save();
                if (!areas || !storages) break;
                // From the storages in index order, each as much as it holds, until the amount is covered.
                for (const std::string& id : *areas) {
                    if (amount <= 0) break;
                    const StorageDetailInfo* info = storages->TryGet(id);
                    if (!info || info->props.empty() || info->props[0].num <= 0) continue;
                    if (!peeled && info->props[0].id != propID) continue;
                    // With an amount of 10 and storages holding 4, 0 and 8, the first gives 4, the
                    // empty one is skipped and the third gives min(6, 8) = 6. It keeps 2, and the
                    // amount of 0 ends the loop.
                    const int take = static_cast<int>(std::min<int64_t>(amount, info->props[0].num));
                    PropsHelper::ChangeStorageResNum(id, -take, false, info->props[0].id);
                    amount -= take;
                }
                break;
            }
            default:
                break;
        }
    }
}

// Has to run after ProgressionLevelUp, since row belongs to the stored level and not to the next
// one. Without a row the capacities and the area removal are skipped, while the other resets still
// run.
void PlayerHelper::InitData() {
    SaveInfoManager* save = SaveInfoManager::I();
    const ConfigManager* config = ConfigManager::I();
    if (!save || !config) return;
    const ProgressionConfig* row = config->GetProgressionConfig(GetProgressionLevel());

    // 1-2. Waiting orders and random events.
    if (OrderInfoSet* waiting = save->WaitingOrderInfo_Save()) waiting->clear();
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    if (EventDetailInfoSet* events = save->EventDetailInfo_Save()) events->clear();
    save->WriteSaveInfo(SaveInfoType::SpecialEvent);

    // 3-4. Storage capacities of the new row; carrier promises dropped.
    if (StorageInfoSet* storages = save->StorageInfo_Save()) {
        // capOf chooses the capacity for a storage's first item, and nullopt leaves that storage
        // as it was. Stock above the new capacity is kept: with a cap of 25, a count of 30 stays
        // 30, while -2 becomes 0.
        auto capTo = [&](UIRegionType region, auto capOf) {
            const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(region);
            if (!areas) return;
            for (const std::string& id : *areas) {
                StorageDetailInfo* info = storages->TryGet(id);
                if (!info || info->props.empty()) continue;
                StorageProp& item = info->props[0];
                const std::optional<int> cap = capOf(item);
                if (!cap) continue;
                item.max = *cap;
                if (item.num < 0) item.num = 0;
            }
        };
        if (row) {
            capTo(UIRegionType::ForeastPro_1,
                  [&](const StorageProp&) { return std::optional<int>(row->capLimitHarvest); });
            capTo(UIRegionType::LogStorage_1,
                  [&](const StorageProp&) { return std::optional<int>(row->capLimitTrack); });
            capTo(UIRegionType::PeeledLog_1,
                  [&](const StorageProp&) { return std::optional<int>(row->capLimitPeeling); });
            capTo(UIRegionType::ProductStorage_1, [&](const StorageProp& item) -> std::optional<int> {
                if (item.id == PropsHelper::PROPID_WOOD_STRIP) return row->capLimitBrenlow2;
                if (item.id == PropsHelper::PROPID_WOOD_PLANK) return row->capLimitBrenlow1;
                return std::nullopt;
            });
        }
        // Covers every storage, even without a row, because the porters these amounts were
        // promised to are set Free in step 7.
        for (auto& [id, info] : *storages) {
            if (info.props.empty()) continue;
            info.props[0].preAddNum = 0;
            info.props[0].preMinusNum = 0;
        }
    }
    save->WriteSaveInfo(SaveInfoType::Storage);

    // 5. Areas this level removes.
    bool areaRemoved = false, porterRemoved = false;
    if (row) {
        AreaInfoSet* areas = save->AreaInfo_Save();
        PorterInfoSet* routes = save->PorterInfo_Save();
        for (const std::string& id : row->removeArea) {
            if (id.empty()) continue;
            const BaseAreaInfo* area = areas ? areas->TryGet(id) : nullptr;
            if (!area) {
                Debuger::LogError("扩建 无此区域ID");
                continue;
            }
            // The type is read before the area is erased, since area points into the record that
            // goes. A Porter area has its route in a second set under the same id, so both are
            // dropped together.
            if (area->type == AreaType::Porter && routes && routes->erase(id) > 0) porterRemoved = true;
            areas->erase(id);
            areaRemoved = true;
        }
    }
    if (areaRemoved) save->WriteSaveInfo(SaveInfoType::Area);
    if (porterRemoved) save->WriteSaveInfo(SaveInfoType::Porter);

    // 6. Lumberjacks and planters.
    auto freeWorkers = [](auto* huts) {
        if (!huts) return;
        for (auto& [id, hut] : *huts)
            for (Worker& w : hut.workers) {
                // The random events were cleared in step 2, so an id kept here would name an event
                // that is gone. Of the states only Relax is changed; a worker in another state
                // keeps it.
                w.eventID = "";
                if (w.state == UIWorkState::Relax) w.state = UIWorkState::Free;
            }
    };
    freeWorkers(save->HarvestInfo_Save());
    freeWorkers(save->PlanterInfo_Save());
    save->WriteSaveInfo(SaveInfoType::Harveset);
    save->WriteSaveInfo(SaveInfoType::Planter);

    // 7. Porters walk from their regions' first areas again.
    if (PorterInfoSet* routes = save->PorterInfo_Save()) {
        for (auto& [id, route] : *routes) {
            // The target is the first area of the start region and the origin that of the end
            // region, so each porter begins with the walk to the start. Routes removed in step 5
            // are already out of the set here.
            const std::string tar = FirstAreaOf(*save, route.startRegion);
            const std::string from = FirstAreaOf(*save, route.endRegion);
            for (Stevedore& s : route.stevedores) {
                s.eventID = "";
                s.state = UIStevedoreState::Free;
                s.tarAreaID = tar;
                s.fromAreaID = from;
            }
            route.startStorageList = SaveList<NullableString>::Empty();
            route.endStorageList = SaveList<NullableString>::Empty();
        }
    }
    save->WriteSaveInfo(SaveInfoType::Porter);

    // 8. Machine operators.
    auto freeOperators = [](auto* machines) {
        if (!machines) return;
        for (auto& [id, machine] : *machines)
            if (machine.mOperator) {
                // Unlike the workers above, an operator becomes Free from whatever state it was
                // in. A machine without one is left alone.
                machine.mOperator->eventID = "";
                machine.mOperator->state = UIOperatorState::Free;
            }
    };
    freeOperators(save->PeelingInfo_Save());
    freeOperators(save->CuttingInfo_Save());
    save->WriteSaveInfo(SaveInfoType::Peeling);
    save->WriteSaveInfo(SaveInfoType::Cutting);

    // 9. The reception.
    if (ReceptionDetailInfo* desk = save->GetReceptionAreaInfo()) desk->level = 1;
    save->WriteSaveInfo(SaveInfoType::Reception);
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Analytics user properties: the player's current and total currencies and goods.
void SendUserProperties() {
    auto send = [](const char* key, const std::string& value) {
        DKHelper::SendUserSetReport(key, value, false);
    };
    // The current values come from the present stock and the sums from lifetime counters, so the
    // two move apart as the player spends.
    send(DKHelper::U_latest_current_coins, PropsHelper::GetGoldNum().ToString());
    send(DKHelper::U_latest_current_fame, std::to_string(PropsHelper::GetFame()));
    send(DKHelper::U_latest_sum_coins, PlayerHelper::GetTarBigNum(PlayerHelper::Add_Coin_SaveKey).ToString());
    send(DKHelper::U_latest_current_diamond, PropsHelper::GetDiamondNum().ToValueStr());
    send(DKHelper::U_latest_sum_diamond,
         PlayerHelper::GetTarBigNum(PlayerHelper::Add_Diamond_SaveKey).ToValueStr());
    send(DKHelper::U_latest_current_wood, std::to_string(PropsHelper::GetPlankNum()));
    send(DKHelper::U_latest_sum_wood,
         std::to_string(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Plank_SaveKey, 0)));
    send(DKHelper::U_latest_current_batten, std::to_string(PropsHelper::GetStripNum()));
    send(DKHelper::U_latest_sum_batten,
         std::to_string(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Strip_SaveKey, 0)));
    send(DKHelper::U_latest_current_exchangecard, std::to_string(ManagerHelper::GetManagerTicketNum()));
    DKHelper::SendManagerCardNum();
}

// Each time a plain second comes round: the tutorial's check, a second of play time, the expansion check.
const IntervalTimer kSecond({Beat::Second, IntervalTimer::OnTheBeat, 0}, "second", [] {
    WindowDoor::I().CheckTutorial();
    // Play time is a count of these beats, not a difference of clock times, so it grows only while
    // the timer runs.
    PlayerHelper::AddTotalGameTime(1);
    PlayerHelper::CheckPlayerCouldExtension();
});
// Every three minutes of plain time, the first 10 s after ticking starts.
const IntervalTimer kUserProperties({Beat::ThreeMinutes, IntervalTimer::OnTheBeat, 0}, "SendUserProperties",
                                    SendUserProperties);

}  // namespace

// ---- Play time and stamps ----

void PlayerHelper::AddTotalGameTime(int sec) {
    // Reads the preference directly because GetTotalGameTime writes a log line on each call, and
    // this runs every second.
    Engine::PlayerPrefs::SetInt(TotalGameTime_SaveKey,
                                Engine::PlayerPrefs::GetInt(TotalGameTime_SaveKey, 0) + sec);
}

int PlayerHelper::GetTotalGameTime() {
    const int total = Engine::PlayerPrefs::GetInt(TotalGameTime_SaveKey, 0);
    Debuger::LogFormat(1, "记录 总游戏时长:{0}秒", total);
    return total;
}

int PlayerHelper::GetTargetGameTime(const std::string& key) {
    return Engine::PlayerPrefs::GetInt(key, 0);
}

// Stamps the current play time under key. A later total minus GetTargetGameTime(key) gives the
// seconds played since, without the time the game was closed. A key that was not stamped reads as
// 0.
void PlayerHelper::SaveTargetGameTime(const std::string& key) {
    Engine::PlayerPrefs::SetInt(key, GetTotalGameTime());
}

void PlayerHelper::SetLastEnterGameTime(int64_t sec) {
    TimeUtility::SaveTimestamp(LastEnterGameTime_SaveKey, sec);
    Debuger::LogFormat(1, "离线 设置本次进入游戏的时间:{0}", sec);
}

void PlayerHelper::SetLastQuitGameTime(int64_t sec) {
    TimeUtility::SaveTimestamp(LastQuitGameTime_SaveKey, sec);
    Debuger::LogFormat(1, "离线 设置最后一次离开游戏的时间:{0}", sec);
}

int64_t PlayerHelper::GetLastEnterGameTime() {
    return TimeUtility::LoadTimestamp(LastEnterGameTime_SaveKey);
}

int64_t PlayerHelper::GetLastQuitGameTime() {
    return TimeUtility::LoadTimestamp(LastQuitGameTime_SaveKey);
}

// ---- Rewarded videos ----

void PlayerHelper::AddVideoCount(const std::string& ADID) {
    AddVideoTotalCount();
    AddVideoTodayCount();
    if (!ADID.empty()) AddTarVideoTodayCount(ADID);
}

void PlayerHelper::AddVideoTotalCount() {
    const int count = GetVideoTotalCount() + 1;
    Engine::PlayerPrefs::SetInt(WatchVideoTotalCountFlag, count);
    Debuger::LogFormat(1, "广告 总共看了激励视频{0}次", count);
}

int PlayerHelper::GetVideoTotalCount() {
    return Engine::PlayerPrefs::GetInt(WatchVideoTotalCountFlag, 0);
}

void PlayerHelper::AddVideoTodayCount() {
    // The getter has to come first: on a new day it sets the count to 0 and stores the day, so
    // yesterday's 7 is followed by 1 and not by 8.
    const int count = GetVideoTodayCount() + 1;
    SetVideoTodayCount(count);
    Debuger::LogFormat(1, "广告 今日看了激励视频{0}次", count);
}

int PlayerHelper::GetVideoTodayCount() {
    return TodayCount(WatchVideoTodayCountFlag, WatchVideoTodayLastDateFlag);
}

// Does not store the day. A count set while the stored day is an old one goes back to 0 at the
// next read, so read before setting, as AddVideoTodayCount does.
void PlayerHelper::SetVideoTodayCount(int count) {
    Engine::PlayerPrefs::SetInt(WatchVideoTodayCountFlag, count);
}

void PlayerHelper::AddTarVideoTodayCount(const std::string& ADID) {
    const int count = GetTarVideoTodayCount(ADID) + 1;
    SetTarVideoTodayCount(ADID, count);
    Debuger::LogFormat(1, "广告 今日看了目标{0}激励视频{1}次", ADID, count);
}

// Each ad id has its own count and its own day, both under the flag followed by the id, so the day
// change of one ad does not touch another.
int PlayerHelper::GetTarVideoTodayCount(const std::string& ADID) {
    return TodayCount(WatchTarVideoTodayCountFlag + ADID, WatchTarVideoTodayLastDateFlag + ADID);
}

void PlayerHelper::SetTarVideoTodayCount(const std::string& ADID, int count) {
    Engine::PlayerPrefs::SetInt(WatchTarVideoTodayCountFlag + ADID, count);
}

// ---- Lifetime counters ----

void PlayerHelper::AddTarDataCount(const std::string& key, int count) {
    const int value = GetTarDataCount(key, 0) + count;
    Engine::PlayerPrefs::SetInt(key, value);
    // Built once, on the first call. Only the keys listed here get a log line with the new total;
    // a counter under another key is stored the same way without one.
    static const std::unordered_map<std::string, const char*> logs = {
        {Add_Plank_SaveKey, "DK埋点 制作木板数量{0}"},
        {Add_Strip_SaveKey, "DK埋点 制作木条数量{0}"},
        {Add_OrderRefresh_SaveKey, "DK埋点 订单刷新次数{0}"},
        {Add_OrderComplete_SaveKey, "DK埋点 手动订单完成次数{0}"},
        {Add_ManagerGacha_SaveKey, "DK埋点 管理员抽奖次数{0}"},
    };
    if (auto it = logs.find(key); it != logs.end()) Debuger::LogFormat(1, it->second, value);
}

int PlayerHelper::GetTarDataCount(const std::string& key, int defaultValue) {
    const int value = Engine::PlayerPrefs::GetInt(key, defaultValue);
    Debuger::LogFormat(1, "记录 已获取记录key:{0} count:{1}", key, value);
    return value;
}

namespace {

// Tells a counter that was not written yet from one that cannot be read: both leave out at zero,
// but only the second returns false. GetTarBigNum ignores the result and relies on that zero.
bool ReadTarBigNum(const std::string& key, BigNum& out) {
    const std::string text = Engine::PlayerPrefs::GetString(key);
    Debuger::LogFormat(1, "记录 已获取大数字记录key:{0} str:{1}", key, text);
    out = BigNum(0, 0);
    if (text.empty()) return true;
    std::string error;
    if (!Engine::Json::FromText(text, out, error)) {
        Debuger::LogError("counter " + key + ": stored amount " + text + " cannot be read (" + error + ")");
        out = BigNum(0, 0);
        return false;
    }
    Debuger::LogFormat(1, "记录 已获取大数字记录key:{0} num:{1}", key, out);
    return true;
}

}  // namespace

void PlayerHelper::AddTarBigNum(const std::string& key, const BigNum& add) {
    BigNum current;
    // An unreadable counter is left as it is. Going on would add to the zero in current and
    // replace the stored text with the new amount alone.
    if (!ReadTarBigNum(key, current)) return;
    Engine::PlayerPrefs::SetString(key, Engine::Json::ToText(current + add));
}

BigNum PlayerHelper::GetTarBigNum(const std::string& key) {
    BigNum value;
    ReadTarBigNum(key, value);
    return value;
}

// ---- Ids and wipe ----

int PlayerHelper::GetTypeCurrentKeyID(const std::string& key) {
    // The first id under a key is 1. The raised number is stored before it is returned, so the
    // next call continues from it until PlayerPrefs is wiped.
    const int id = Engine::PlayerPrefs::GetInt(key, 0) + 1;
    Engine::PlayerPrefs::SetInt(key, id);
    return id;
}

void PlayerHelper::ClearAllData() {
    // Diamonds and the offline manager outlast the wipe: both are read here, above DeleteAll, and
    // given back below it.
    const BigNum diamonds = PropsHelper::GetDiamondNum();
    const bool offline = PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine);
    Engine::PlayerPrefs::DeleteAll();
    Debuger::Log("已清除PlayerPrefs!", 5);
    PropsHelper::AddDiamondNum(diamonds, true);
    if (offline) PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    for (int t = 0; t <= SaveInfoKinds::Count; ++t) {
        const std::string path = SaveInfoManager::GetSavePath(static_cast<SaveInfoType>(t));
        if (Engine::FileSystem::FileExists(path)) {
            Debuger::Log("已删除路径下的所有文件：" + path, 5);
            Engine::FileSystem::Delete(path);
        } else {
            Debuger::Log("无需清除，该路径不存在：" + path, 5);
        }
    }
}

void PlayerHelper::CheckClearData() {
    if (Engine::PlayerPrefs::HasKey(ClearKey)) return;
    // The marker goes missing with a lost or damaged preference store too; saves beside it are a player's,
    // so the wipe belongs to a true first start only.
    if (SaveInfoManager::AnySaveFile()) {
        Engine::Log::Warning(
            std::string("The data-wipe marker ") + ClearKey +
            " is missing but save files are present: they are kept and the marker written again");
        Engine::PlayerPrefs::SetString(ClearKey, "value");
        return;
    }
    Debuger::Log("开始清除数据", 1);
    // The wipe empties PlayerPrefs, so the marker has to be written after it; written earlier, it
    // would be deleted along with the rest.
    ClearAllData();
    Engine::PlayerPrefs::SetString(ClearKey, "value");
    // Uses the keys of ProgressionLevelUp's report, with the level that GetProgressionLevel gives
    // once the preferences are empty.
    NativeBridge::DKHelper::SendUpgradeReport(
        {KeyValue("target_key", "progress_levels_up"), KeyValue("levels", 1), KeyValue("time_cost", 0)});
}

namespace {
// The analytics reports carry the level and the play time.
const bool kReportSources = [] {
    // The lambda runs during static initialization and stores only function addresses, so whoever
    // calls them gets the level and play time of that moment.
    NativeBridge::ReportValues::progressionLevel = &PlayerHelper::GetProgressionLevel;
    NativeBridge::ReportValues::totalGameTime = &PlayerHelper::GetTotalGameTime;
    return true;
}();
}  // namespace

}  // namespace Brenlow::UI
