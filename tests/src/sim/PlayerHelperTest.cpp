/*
 * Checks the player's progress as PlayerHelper keeps it: level, play time, counters, daily video
 * counts, the reset after a level-up and the wiping of data. A case sets up state through the
 * helper's own calls or by writing straight into the save records, then makes the call under test.
 * Results are read back through the getters and, where the stored form matters, from the raw
 * preference text, the journal, the published events or the save files. Cases that touch storages,
 * routes or workers load the standard layout first, because they edit records which that layout
 * supplies.
 */
#include <gtest/gtest.h>

#include "core/Debuger.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "events/RedDotEvent.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/JournalLines.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using Engine::PlayerPrefs;
using TestSupport::Heard;
using TestSupport::StandardLayout;
using PH = PlayerHelper;

// Adds nothing to SimTest; the separate name groups these cases under PlayerTest in the test
// report and in filters.
class PlayerTest : public TestSupport::SimTest {};

// With nothing stored, the level reads 1 while times, counts and big-number totals read 0.
TEST_F(PlayerTest, AFreshInstall) {
    EXPECT_EQ(PH::GetProgressionLevel(), 1);
    EXPECT_EQ(PH::GetTotalGameTime(), 0);
    EXPECT_EQ(PH::GetLastEnterGameTime(), 0);
    EXPECT_EQ(PH::GetLastQuitGameTime(), 0);
    EXPECT_EQ(PH::GetTarDataCount(PH::Add_Plank_SaveKey, 0), 0);
    EXPECT_EQ(PH::GetTarBigNum(PH::Add_Coin_SaveKey), BigNum(0, 0));
    // This getter changes state: each call hands out the next number for its type, so three calls
    // give 1, 2, 3. The types count apart, which is why "Forest" still begins at 1.
    EXPECT_EQ(PH::GetTypeCurrentKeyID("Porter"), 1);
    EXPECT_EQ(PH::GetTypeCurrentKeyID("Porter"), 2);
    EXPECT_EQ(PH::GetTypeCurrentKeyID("Porter"), 3);
    EXPECT_EQ(PH::GetTypeCurrentKeyID("Forest"), 1);
}

TEST_F(PlayerTest, PlayTimeStampsAndCounters) {
    for (int i = 0; i < 5; ++i) PH::AddTotalGameTime(1);
    PH::AddTotalGameTime(20);
    // Five steps of 1 plus one of 20 make 25, so calls add to the stored total rather than replace
    // it.
    EXPECT_EQ(PH::GetTotalGameTime(), 25);
    PH::SaveTargetGameTime("first_ad");
    // The name is stamped with the total play time at the moment of saving, not with clock time; a
    // name that was not stamped reads 0.
    EXPECT_EQ(PH::GetTargetGameTime("first_ad"), 25);
    EXPECT_EQ(PH::GetTargetGameTime("never"), 0);

    PH::SetLastEnterGameTime(1709805600);
    PH::SetLastQuitGameTime(int64_t{1} << 40);  // 64-bit stamps as decimal text
    EXPECT_EQ(PlayerPrefs::GetString(PH::LastQuitGameTime_SaveKey), "1099511627776");
    EXPECT_EQ(PH::GetLastEnterGameTime(), 1709805600);
    EXPECT_EQ(PH::GetLastQuitGameTime(), int64_t{1} << 40);

    PH::AddTarDataCount(PH::Add_Plank_SaveKey, 12);
    PH::AddTarDataCount(PH::Add_Plank_SaveKey, 3);
    EXPECT_EQ(PH::GetTarDataCount(PH::Add_Plank_SaveKey, 0), 15);
    // The second argument is returned only for a missing key: the stored 15 above wins over its
    // fallback of 0, while "absent" gives the 7 passed in.
    EXPECT_EQ(PH::GetTarDataCount("absent", 7), 7);
    PH::AddTarBigNum(PH::Add_Coin_SaveKey, BigNum(900));
    PH::AddTarBigNum(PH::Add_Coin_SaveKey, BigNum(300));
    EXPECT_EQ(PH::GetTarBigNum(PH::Add_Coin_SaveKey), BigNum(1200));
    // The big-number total is held as JSON text under its key, so a change to how BigNum is
    // written also changes how existing preferences are read.
    EXPECT_EQ(PlayerPrefs::GetString(PH::Add_Coin_SaveKey), Engine::Json::ToText(BigNum(1200)));
}

TEST_F(PlayerTest, ALevelUpReportsTheMinutesSinceThePreviousOne) {
    PH::AddTotalGameTime(119);
    // 119 seconds are reported as 1 minute, the rest being dropped. The second level-up comes at
    // 179, and 179 - 119 = 60 is again 1 minute; counting from zero would give 2.
    PH::ProgressionLevelUp(1);
    PH::AddTotalGameTime(60);
    PH::ProgressionLevelUp(1);
    EXPECT_EQ(PH::GetProgressionLevel(), 3);
    // The stamp holds total play time in seconds at the latest level-up, which is the starting
    // point for the next difference.
    EXPECT_EQ(PlayerPrefs::GetInt(PH::Time_GameLvUp), 179);

    std::vector<std::string> upgrades, fields;
    // The journal mixes several kinds of line. Reading with a default of "" lets lines that lack a
    // field fall through both filters.
    for (const auto& line : TestSupport::JournalLines()) {
        if (line.value("eventId", "") == "upgrade") upgrades.push_back(line.value("value", ""));
        if (line.value("call", "") == "setEventCommonField" && line.value("key", "") == "progress_level")
            fields.push_back(line.value("value", ""));
    }
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_NE(upgrades[0].find("target_key,progress_levels_up,levels,2,time_cost,1"), std::string::npos)
        << upgrades[0];
    EXPECT_NE(upgrades[1].find("levels,3,time_cost,1"), std::string::npos) << upgrades[1];
    // The common field carries the level just reached, so it is sent after the increase: 2 then 3,
    // not 1 then 2.
    EXPECT_EQ(fields, (std::vector<std::string>{"2", "3"}));
}

TEST_F(PlayerTest, ConditionsAndCostsOfTheNextLevel) {
    LoadLayout(StandardLayout::Build());
    // The carriers' route at level 2, a forklift route at level 1.
    save().PorterInfo_Save()->at(StandardLayout::Porters[1]).level = 2;
    // This route stays lower on purpose. A "porter" condition of 2 must still hold, so the check
    // may not take the lowest level among the routes.
    save().PorterInfo_Save()->at(StandardLayout::Porters[2]).level = 1;
    // The amounts sit on or just under the prices in the table: 20 peeled logs against 20, 5
    // planks against 6, 2500 gold against 2500 and 2501, fame 3 against 4.
    save().StorageInfo_Save()->at(StandardLayout::PeeledLogStorage).props[0].num = 20;
    save().StorageInfo_Save()->at(StandardLayout::PlankStorage).props[0].num = 5;
    PropsHelper::AddGoldNum(BigNum(2500));
    PropsHelper::AddFame(3, false);

    // Builds a config row with just the two lists under test, so each table entry shows only what
    // it asks for.
    auto row = [](std::vector<StringKeyValue> condition, std::vector<StringKeyValue> price) {
        ProgressionConfig r;
        r.level = 2;
        r.upgradeCondition = std::move(condition);
        r.upgradePrice = std::move(price);
        return r;
    };
    struct Case {
        const char* what;
        ProgressionConfig r;
        bool condition;
        bool cost;
    };
    // Holding exactly the price is enough: 2500 gold pays 2500 but not 2501. A price of 0 is met
    // too, and an empty list asks for nothing.
    const Case cases[] = {
        {"nothing asked", row({}, {}), true, true},
        {"carriers at 2", row({{"porter", "2"}}, {}), true, true},
        {"carriers at 3", row({{"porter", "3"}}, {}), false, true},
        {"only the first condition counts", row({{"other", "9"}, {"porter", "9"}}, {}), true, true},
        {"gold met", row({}, {{"100001", "2500"}}), true, true},
        {"gold short", row({}, {{"100001", "2501"}}), true, false},
        {"fame", row({}, {{"100003", "4"}}), true, false},
        {"peeled logs", row({}, {{"101002", "20"}}), true, true},
        {"planks", row({}, {{"101003", "6"}}), true, false},
        {"strips", row({}, {{"101004", "0"}}), true, true},
        {"diamonds short", row({}, {{"100002", "999999"}}), true, false},
        {"diamonds met", row({}, {{"100002", "0"}}), true, true},
    };
    for (const Case& c : cases) {
        // Condition and cost are judged apart: an unmet condition leaves the cost answer true, and
        // a short purse leaves the condition true.
        EXPECT_EQ(PH::CheckCondition(c.r), c.condition) << c.what;
        EXPECT_EQ(PH::CheckCost(c.r), c.cost) << c.what;
    }
}

TEST_F(PlayerTest, TheExpansionRedDot) {
    LoadLayout(StandardLayout::Build());
    Heard<RedDotEvent> dots;
    // The player is still at level 1, so the row for level 2 is the one whose condition and price
    // the check reads.
    const ProgressionConfig& next = *config().GetProgressionConfig(2);
    EXPECT_FALSE(PH::CheckPlayerCouldExtension());  // nothing of the price is held yet

    // Meet the next row: its carriers' level and its price.
    for (auto& [id, route] : *save().PorterInfo_Save()) route.level = 99;
    // Only gold (100001) and peeled logs (101002) are supplied here. If the level 2 row comes to
    // ask for another item, this loop needs a branch for it or the check below stays false.
    for (const StringKeyValue& p : next.upgradePrice) {
        if (p.key == "100001") PropsHelper::AddGoldNum(BigNum(std::string_view(p.value)));
        if (p.key == "101002")
            save().StorageInfo_Save()->at(StandardLayout::PeeledLogStorage).props[0].num = 1000;
    }
    EXPECT_TRUE(PH::CheckPlayerCouldExtension());

    // At the last level the next row is the current one: never.
    PlayerPrefs::SetInt(PH::ProgressionConfig_SaveKey, config().Progression_Configs.back().level);
    EXPECT_FALSE(PH::CheckPlayerCouldExtension());
    // Each of the three checks publishes one event, including those that answer false, so that a
    // dot already shown can be hidden again.
    ASSERT_EQ(dots.all.size(), 3u);
    EXPECT_EQ(dots.all[1].type, RedDotType::Extension);
    EXPECT_FALSE(dots.all[0].show);
    EXPECT_TRUE(dots.all[1].show);
    EXPECT_FALSE(dots.all[2].show);
}

// The expansion check has a side effect: it writes the bubble's marker to the preferences once
// peeled logs are in stock. With none the key stays absent; with 2 it appears.
TEST_F(PlayerTest, TheTutorialBubbleIsMadeOnceWhenPeeledLogsAreStored) {
    LoadLayout(StandardLayout::Build());
    PH::CheckPlayerCouldExtension();
    EXPECT_FALSE(PlayerPrefs::HasKey("CreateTulBubbleEvent"));
    save().StorageInfo_Save()->at(StandardLayout::PeeledLogStorage).props[0].num = 2;
    PH::CheckPlayerCouldExtension();
    EXPECT_EQ(PlayerPrefs::GetString("CreateTulBubbleEvent"), "value");
}

// The day's counts follow the calendar day of the server clock; the stamp moves only when a new day
// resets them.
TEST_F(PlayerTest, VideoCountsOfTheDay) {
    SetNow(DateTime(2024, 3, 7, 9, 0, 0));
    PH::AddVideoCount("ADID_SPEED_UP");
    PH::AddVideoCount("ADID_SPEED_UP");
    // An empty ad id still counts towards the overall and daily totals but not towards a named ad,
    // hence 3 and 3 against 2 below.
    PH::AddVideoCount("");
    EXPECT_EQ(PH::GetVideoTotalCount(), 3);
    EXPECT_EQ(PH::GetVideoTodayCount(), 3);
    EXPECT_EQ(PH::GetTarVideoTodayCount("ADID_SPEED_UP"), 2);
    // The stamp is written without leading zeros, so text comparisons must use "3-7-9" and not
    // "03-07-09".
    EXPECT_EQ(PlayerPrefs::GetString(PH::WatchVideoTodayLastDateFlag), "2024-3-7-9-0-0");

    struct Read {
        DateTime at;
        int today;
        int perAd;
        const char* stamp;
    };
    // The rows run in order on one store, each moving the clock on from the one before; the third
    // row's stamp is the one left by the second.
    const Read reads[] = {
        {DateTime(2024, 3, 7, 23, 59, 59), 3, 2, "2024-3-7-9-0-0"},  // same day: kept, the stamp stays
        {DateTime(2024, 3, 8, 0, 0, 0), 0, 0, "2024-3-8-0-0-0"},     // a new day, though only minutes later
        {DateTime(2024, 3, 8, 20, 0, 0), 0, 0, "2024-3-8-0-0-0"},
    };
    for (const Read& r : reads) {
        SetNow(r.at);
        // No video is added in this loop, so reading alone must notice the new day, clear the
        // counts and move the stamp.
        EXPECT_EQ(PH::GetVideoTodayCount(), r.today) << r.at.ToInvariantString();
        EXPECT_EQ(PH::GetTarVideoTodayCount("ADID_SPEED_UP"), r.perAd) << r.at.ToInvariantString();
        EXPECT_EQ(PlayerPrefs::GetString(PH::WatchVideoTodayLastDateFlag), r.stamp);
    }
    // A player who watches every day starts each day at 0.
    for (int day = 9; day <= 11; ++day) {
        SetNow(DateTime(2024, 3, day, 8, 30, 0));
        EXPECT_EQ(PH::GetVideoTodayCount(), 0) << day;
        // Each day adds one video to a count that has just read 0, so a leftover from the day
        // before would show as 2 in the next check.
        PH::AddVideoCount("ADID_SPEED_UP");
        EXPECT_EQ(PH::GetVideoTodayCount(), 1);
        EXPECT_EQ(PH::GetTarVideoTodayCount("ADID_SPEED_UP"), 1);
    }
    // The overall count is not reset by the day: 3 videos on the first day and one on each of
    // three later days make 6.
    EXPECT_EQ(PH::GetVideoTotalCount(), 6);
    // Setting replaces the day's count for that ad, which stood at 1, instead of adding to it.
    PH::SetTarVideoTodayCount("ADID_SPEED_UP", 4);
    EXPECT_EQ(PH::GetTarVideoTodayCount("ADID_SPEED_UP"), 4);
}

TEST_F(PlayerTest, ResetAfterALevelUp) {
    LoadLayout(StandardLayout::Build());
    // The references taken from the save here are read again after InitData, so the reset has to
    // edit those entries in place; rebuilding their containers would leave the references
    // dangling.
    SaveInfoManager& s = save();
    // Two waiting orders and an event.
    s.WaitingOrderInfo_Save()->try_emplace("o1").first->second.id = "o1";
    s.WaitingOrderInfo_Save()->try_emplace("o2").first->second.id = "o2";
    s.EventDetailInfo_Save()->emplace_back().id = "e1";
    // Storages with promises and a negative amount.
    StorageProp& logs = s.StorageInfo_Save()->at(StandardLayout::LogStorage).props[0];
    // A negative amount must come back as 0, while both promise counters are cleared whatever they
    // hold, because the trips behind them are ended by the reset.
    logs.num = -3;
    logs.preAddNum = 4;
    logs.preMinusNum = 2;
    StorageProp& planks = s.StorageInfo_Save()->at(StandardLayout::PlankStorage).props[0];
    planks.num = 500;  // above any capacity: kept
    // Workers, porters and operators busy with their steps.
    HarvestDetailInfo& hut = *s.GetHarvestAreaInfo(StandardLayout::Harvest);
    // Three things are set apart here: a working lumberjack keeps his state but loses his event,
    // and a resting one becomes free.
    hut.workers[0].state = UIWorkState::Working;
    hut.workers[0].eventID = "e1";
    hut.workers[1].state = UIWorkState::Relax;
    PorterDetailInfo& carriers = s.PorterInfo_Save()->at(StandardLayout::Porters[1]);
    carriers.stevedores[0].state = UIStevedoreState::MoveBack;
    carriers.stevedores[0].tarAreaID = "s20032";
    carriers.startStorageList.push_back("s2002");
    s.PeelingInfo_Save()->at(StandardLayout::Peeling1).mOperator->state = UIOperatorState::Producing;
    // No event "e9" exists in the event list, so the operator's link must be cleared directly and
    // not by looking up the events being removed.
    s.CuttingInfo_Save()->at(StandardLayout::CuttingPlank1).mOperator->eventID = "e9";
    s.GetReceptionAreaInfo()->level = 4;
    // The new level removes the trade route and names an area the save does not hold.
    PH::ProgressionLevelUp(1);
    // Index 1 is the row for level 2, the level just reached. The empty and the unknown id must be
    // passed over without stopping the reset.
    config().Progression_Configs[1].removeArea = {StandardLayout::Porters[5], "", "nowhere"};

    // Comes after the level-up because the reset takes its capacities and removed areas from the
    // row of the current level.
    PH::InitData();

    EXPECT_TRUE(s.WaitingOrderInfo_Save()->empty());
    EXPECT_TRUE(s.EventDetailInfo_Save()->empty());
    const ProgressionConfig& row = *config().GetProgressionConfig(2);
    EXPECT_EQ(logs.num, 0);
    // Storages take their capacity from different columns of the row: track for logs, Brenlow1 for
    // planks, Brenlow2 for strips, and the harvest and peeling limits for the last two.
    EXPECT_EQ(logs.max, row.capLimitTrack);
    EXPECT_EQ(logs.preAddNum, 0);
    EXPECT_EQ(logs.preMinusNum, 0);
    EXPECT_EQ(planks.max, row.capLimitBrenlow1);
    EXPECT_EQ(planks.num, 500);
    EXPECT_EQ(s.StorageInfo_Save()->at(StandardLayout::StripStorage).props[0].max, row.capLimitBrenlow2);
    EXPECT_EQ(s.StorageInfo_Save()->at("tree_logArea_03").props[0].max, row.capLimitHarvest);
    EXPECT_EQ(s.StorageInfo_Save()->at(StandardLayout::PeeledLogStorage).props[0].max, row.capLimitPeeling);

    // A removed route has to leave both the area list and the porter list; a record left in one
    // would point at nothing in the other.
    EXPECT_EQ(s.AreaInfo_Save()->TryGet(StandardLayout::Porters[5]), nullptr);
    EXPECT_EQ(s.PorterInfo_Save()->TryGet(StandardLayout::Porters[5]), nullptr);

    EXPECT_EQ(hut.workers[0].state, UIWorkState::Working);  // a lumberjack at work stays at work
    EXPECT_TRUE(hut.workers[0].eventID.empty());
    EXPECT_EQ(hut.workers[1].state, UIWorkState::Free);
    const Stevedore& carrier = carriers.stevedores[0];
    EXPECT_EQ(carrier.state, UIStevedoreState::Free);
    EXPECT_EQ(carrier.tarAreaID, "s2002");   // first area of its loading region
    EXPECT_EQ(carrier.fromAreaID, "s2003");  // first area of its unloading region
    EXPECT_TRUE(carriers.startStorageList.empty());
    EXPECT_EQ(s.PeelingInfo_Save()->at(StandardLayout::Peeling1).mOperator->state, UIOperatorState::Free);
    EXPECT_TRUE(s.CuttingInfo_Save()->at(StandardLayout::CuttingPlank1).mOperator->eventID.empty());
    EXPECT_EQ(s.GetReceptionAreaInfo()->level, 1);

    // Everything touched is in its file.
    auto file = [](SaveInfoType t) {
        // A missing file reads as empty text, so the "{}" expected below also proves that the
        // orders file was written.
        return Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(t)).value_or("");
    };
    EXPECT_EQ(file(SaveInfoType::WaitingOrder), "{}");
    EXPECT_EQ(file(SaveInfoType::Porter).find(StandardLayout::Porters[5]), std::string::npos);
    EXPECT_EQ(file(SaveInfoType::Area).find(StandardLayout::Porters[5]), std::string::npos);
    // The search text has no space after the colon, so it depends on the saves being written as
    // compact JSON.
    EXPECT_NE(file(SaveInfoType::Storage).find("\"max\":" + std::to_string(row.capLimitTrack)),
              std::string::npos);
}

TEST_F(PlayerTest, TheFullWipeKeepsOnlyDiamondsAndABoughtOfflineManager) {
    LoadLayout(StandardLayout::Build());
    PropsHelper::AddGoldNum(BigNum(900));
    PropsHelper::AddDiamondNum(BigNum(40), false);
    PropsHelper::AddFame(5, false);
    ManagerHelper::ChangeManagerTicketNum(3, false);
    PH::ProgressionLevelUp(2);
    PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, false);
    // Makes sure a save file is there before the wipe; otherwise the final loop could pass without
    // anything having been deleted.
    ASSERT_TRUE(Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::Forest)));

    PH::ClearAllData();

    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0, 0));
    EXPECT_EQ(PropsHelper::GetFame(), 0);
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 0);
    EXPECT_EQ(PH::GetProgressionLevel(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Forest"));
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(40));
    // The running total of diamonds gained must agree with the balance. Putting the 40 back on top
    // of an uncleared total would give 80.
    EXPECT_EQ(PH::GetTarBigNum(PH::Add_Diamond_SaveKey), BigNum(40));
    EXPECT_TRUE(PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine));
    // Only the offline manager outlives the wipe; the other manager, added in the same way, is
    // gone.
    EXPECT_FALSE(PropsHelper::HasGlobalManager(PropsHelper::MID_AutoOrder));
    // Save kinds are numbered from 1 up to and including Count, so the loop covers a newly added
    // kind as long as the numbering stays unbroken.
    for (int t = 1; t <= SaveInfoKinds::Count; ++t)
        EXPECT_FALSE(
            Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(static_cast<SaveInfoType>(t))))
            << t;
}

TEST_F(PlayerTest, OneTimeDataWipe) {
    Debuger::EnableDebugLog(true);
    TestSupport::LogCapture log;
    PH::CheckClearData();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PH::ClearKey), "value");
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "VantorLog1:开始清除数据"));
    // The second call must add no log line at all: the marker stored by the first one ends it
    // before the wipe begins.
    size_t lines = log.Entries().size();
    PH::CheckClearData();
    EXPECT_EQ(log.Entries().size(), lines);
}

// A preference store lost or set aside beside a player's saves is no first start: the saves stay.
TEST_F(PlayerTest, DataWipeSparesSavesBesideALostPreferenceStore) {
    PathUtilsEx::InitDir();
    const std::string area = SaveInfoManager::GetSavePath(SaveInfoType::Area);
    const std::string orders = SaveInfoManager::GetSavePath(SaveInfoType::CompleteOrder);
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(area, "{}"));
    // The orders file has content, so a file that was emptied and written anew would be told apart
    // from one left alone.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(orders, "{\"7\":{}}"));
    TestSupport::LogCapture log;
    PH::CheckClearData();
    EXPECT_EQ(Engine::FileSystem::ReadAllText(area), "{}");
    EXPECT_EQ(Engine::FileSystem::ReadAllText(orders), "{\"7\":{}}");
    // The marker is stored even though nothing was deleted, so later starts do not come back to
    // the question of wiping.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PH::ClearKey), "value");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "save files are present"));
}

}  // namespace
