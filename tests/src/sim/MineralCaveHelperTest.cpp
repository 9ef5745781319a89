#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/LogCapture.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::StandardLayout;
using Cave = MineralCaveHelper;

class MineralCaveTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(StandardLayout::Build());
        // Marks the offline check as due, as on a fresh start; a check that an earlier one has
        // already used up pays nothing.
        Cave::OfflineCheckDue(true);
    }

    static MineralCaveDetailInfo& Info(const char* areaID) { return *Cave::GetMineralCaveInfo(areaID); }
    static TrainDetailInfo& TrainInfo() { return *TrainHelper::GetTrainInfo(StandardLayout::Train); }
    static void SetLevel(int level) {
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
    }
    // The first cave open, with one miner digging `dig` and room for `cap`.
    static MineralCaveDetailInfo& OpenCave1(int dig, int cap = 1000) {
        // The unlock has to come first because it sets the capacity to 100 itself and would
        // overwrite the value given here. The miner's fields are then set directly, so the dig
        // power is the caller's number and not that of a table row.
        Cave::UnlockCave(StandardLayout::Cave1, false);
        MineralCaveDetailInfo& cave = Info(StandardLayout::Cave1);
        cave.workers[0].unlock = true;
        cave.workers[0].digAtk = dig;
        cave.mineralCapMax = cap;
        return cave;
    }
    // The train unlocked and at the station with one line of iron ore.
    static TrainDetailInfo& FreeTrainWithLine(int cur, int max) {
        TrainDetailInfo& train = TrainInfo();
        train.state = UIBuildingState::Unlock;
        train.animState = TrainAnimState::Free;
        // Any existing order is dropped so that the iron line is the only one and can be read as
        // props[0].
        train.props.clear();
        train.props.push_back(TrainOrderInfo{PropsHelper::PROPID_IRON_MINE, cur, max, {}, {}});
        return train;
    }
};

// ---- Unlock ----

TEST_F(MineralCaveTest, UnlockConditionsTakenInOrderWithTheirTips) {
    // Key "2" asks for a factory level and key "1" for a number of train orders. tipKinds lists
    // the keys that were checked, passed ones included: at level 5 with 1 order, the level 4
    // condition passes and the 2 orders fail, giving {2, 1}.
    struct Case {
        std::vector<StringKeyValue> conditions;
        int level, trainOrders;
        bool expected;
        std::vector<int> tipKinds;
    };
    const Case cases[] = {
        {{}, 1, 0, true, {}},
        {{{"2", "4"}, {"1", "2"}}, 5, 1, false, {2, 1}},
        {{{"2", "4"}, {"1", "2"}}, 3, 9, false, {2}},   // stops at the first failure
        {{{"9", "100"}, {"2", "3"}}, 3, 0, true, {2}},  // unknown keys are skipped
        {{{"1", "2"}}, 1, 2, true, {1}},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        Engine::PlayerPrefs::SetInt(PlayerHelper::Add_MinerOrder_SaveKey, c.trainOrders);
        MineralCaveConfig row;
        row.id = 1;
        row.unlockPrice = c.conditions;
        Heard<AreaEvent> tips;
        EXPECT_EQ(Cave::CanCaveUnlock(row, "cave", true), c.expected) << c.level;
        std::vector<int> kinds;
        for (const AreaEvent& e : tips.all) kinds.push_back(e.unlockTipType);
        EXPECT_EQ(kinds, c.tipKinds) << c.level;
    }
}

TEST_F(MineralCaveTest, CheckMarksCavesWhoseConditionsHoldAndTheTapUnlocks) {
    Cave::CheckCaveUnlock(true);
    EXPECT_FALSE(Info(StandardLayout::Cave1).waitTouchUnlock);

    SetLevel(3);
    TestSupport::SceneStandIn::Create();
    ProfitManager::I()->Initialize();  // routes the scene's answers
    Heard<AnimStartEvent> starts;
    Cave::CheckCaveUnlock(true);
    MineralCaveDetailInfo& cave = Info(StandardLayout::Cave1);
    EXPECT_TRUE(cave.waitTouchUnlock);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::WaitUnlock);
    EXPECT_FALSE(Info(StandardLayout::Cave2).waitTouchUnlock);  // needs level 4
    // One event means that only the first cave was marked; the second cave's unmet condition
    // announced nothing.
    ASSERT_EQ(starts.all.size(), 1u);
    EXPECT_EQ(AnimContextAs<MineralAnimContext>(starts.all[0].context, "t")->state,
              MineralCaveAnimState::WaitUnlock);

    // Moves the countdown away from 60 so that the reset made by the unlock can be seen.
    Cave::SetNextMineralProduceTime(3);
    Heard<AreaEvent> areas;
    Cave::UnlockCave(StandardLayout::Cave1, true);
    EXPECT_EQ(cave.state, UIBuildingState::Unlock);
    EXPECT_EQ(cave.level, 1);
    EXPECT_EQ(cave.mineralCapMax, 100);
    EXPECT_EQ(cave.mineralCapCur, 0);
    EXPECT_FALSE(cave.waitTouchUnlock);
    EXPECT_EQ(Cave::GetMineralProduceTime(), 60);  // the shared countdown starts over
    ASSERT_FALSE(areas.all.empty());
    EXPECT_EQ(areas.all[0].areaID, StandardLayout::Cave1);

    // The train of the cave's region comes with it and gets its first order once it has arrived.
    EXPECT_EQ(TrainInfo().state, UIBuildingState::Unlock);
    // The list has been filling since before the check and also holds the cave's own events, so
    // the cast picks out those that carry a train context.
    const bool arrived = std::any_of(starts.all.begin(), starts.all.end(), [](const AnimStartEvent& e) {
        auto* train = dynamic_cast<TrainAnimContext*>(e.context.get());
        return train && train->state == TrainAnimState::UnlockBack;
    });
    EXPECT_TRUE(arrived);
    // Lets the arrival play out; the order is expected only after it.
    Step(3);
    EXPECT_EQ(TrainInfo().animState, TrainAnimState::Free);
    EXPECT_GT(TrainInfo().orderID, 0);
}

TEST_F(MineralCaveTest, UnlockTipTexts) {
    door.texts = {{"mine_tip_locked_01", "Open after expanding the factory to level {0}"},
                  {"mine_tip_locked_02", "Complete {0} train orders to unlock the mine"},
                  {"GE_tip_coming_soon", "Coming\u00a0soon.."}};  // the English texts
    SetLevel(2);
    // The second cave needs level 4, but at level 2 the tip names 3; only at level 3 does it name
    // 4.
    EXPECT_EQ(Cave::GetUnlockTip(StandardLayout::Cave2),
              "Open after expanding the factory to level 3");  // the level-3 text
    SetLevel(3);
    EXPECT_EQ(Cave::GetUnlockTip(""), "Coming\u00a0soon..");
    EXPECT_EQ(Cave::GetUnlockTip(StandardLayout::Cave2),
              "Open after expanding the factory to level 4");  // key "2" comes first
}

// ---- Levels ----

TEST_F(MineralCaveTest, CaveAndMinerLevelUps) {
    Cave::UnlockCave(StandardLayout::Cave1, false);
    MineralCaveDetailInfo& cave = Info(StandardLayout::Cave1);
    // Ore already in the cave must survive a level-up, which raises only the room for it.
    cave.mineralCapCur = 40;
    Heard<AreaEvent> areas;
    Cave::LvUpCave(cave.id);
    EXPECT_EQ(cave.level, 2);
    EXPECT_EQ(cave.mineralCapMax, 150);
    EXPECT_EQ(cave.mineralCapCur, 40);
    ASSERT_EQ(areas.all.size(), 1u);
    EXPECT_EQ(areas.all[0].level, 2);
    // Far more calls than there are levels left: from level 2, eight of them reach level 10 and
    // the other twelve must change nothing.
    for (int i = 0; i < 20; ++i) Cave::LvUpCave(cave.id);
    EXPECT_EQ(cave.level, 10);
    EXPECT_EQ(cave.mineralCapMax, 3840);

    const int minerID = cave.workers[0].id;
    Cave::UnlockMiner(cave.id, minerID);
    EXPECT_TRUE(cave.workers[0].unlock);
    EXPECT_EQ(cave.workers[0].level, 1);
    EXPECT_EQ(cave.workers[0].digAtk, 2);
    Cave::LvUpMiner(cave.id, minerID);
    EXPECT_EQ(cave.workers[0].digAtk, 4);
    // Only one miner is hired, so the cave's power equals that miner's 4.
    EXPECT_EQ(Cave::GetDigAtk(cave), 4);
    const int last = Cave::GetMinerConfig(minerID)->infos.back().level;
    // The count comes from the table's last row plus five, so it overshoots the top however many
    // rows the miner has.
    for (int i = 0; i < last + 5; ++i) Cave::LvUpMiner(cave.id, minerID);
    EXPECT_EQ(cave.workers[0].level, last);
}

// ---- Timed production ----

TEST_F(MineralCaveTest, EverySixtySecondsEachOpenCaveDigsItsPower) {
    MineralCaveDetailInfo& cave = OpenCave1(7, 20);
    Heard<PropChangeEvent> changes;
    // Checks after every second, as play would, to show that nothing is dug before the countdown
    // runs out: 59 ticks from 60 leave 1.
    for (int s = 0; s < 59; ++s) {
        Cave::MinuesMineralProduceTime(1);
        Cave::CheckMineralProduce();
    }
    EXPECT_EQ(cave.mineralCapCur, 0);
    EXPECT_EQ(Cave::GetMineralProduceTime(), 1);
    Cave::MinuesMineralProduceTime(1);
    Cave::CheckMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 7);
    EXPECT_EQ(Cave::GetMineralProduceTime(), 60);
    ASSERT_EQ(changes.all.size(), 1u);
    EXPECT_EQ(changes.all[0].EventType, PropChangeType::Mineral);
    EXPECT_EQ(changes.all[0].areaID, StandardLayout::Cave1);

    // Capped at the capacity, then skipped while full.
    for (int round = 0; round < 3; ++round) {
        // Makes a round due at once instead of ticking through another minute.
        Cave::SetNextMineralProduceTime(0);
        Cave::CheckMineralProduce();
    }
    EXPECT_EQ(cave.mineralCapCur, 20);
    // The stock goes 7, 14, then 20 instead of 21. The third round finds the cave full and
    // publishes nothing, so two events join the first.
    EXPECT_EQ(changes.all.size(), 3u);
}

TEST_F(MineralCaveTest, CaveWithoutMinersStillTakesPartAndTheTestStepIsThirty) {
    Cave::UnlockCave(StandardLayout::Cave1, false);
    Heard<PropChangeEvent> changes;
    // The flag makes each tick take 30 off the countdown, so two ticks bring it from 60 to 0. It
    // is static and has to be cleared again, or later tests in the same run would tick at this
    // speed.
    TestHelper::UseTestMineralProduceTime = true;
    Cave::MinuesMineralProduceTime(1);
    EXPECT_EQ(Cave::GetMineralProduceTime(), 30);
    Cave::MinuesMineralProduceTime(1);
    TestHelper::UseTestMineralProduceTime = false;
    Cave::CheckMineralProduce();
    EXPECT_EQ(Info(StandardLayout::Cave1).mineralCapCur, 0);
    // The round adds 0 ore but still publishes its event, because the cave has room left.
    EXPECT_EQ(changes.all.size(), 1u);
}

// ---- Offline production ----

TEST_F(MineralCaveTest, OfflineProductionPaysWholeMinutesAway) {
    // The expected amounts below depend on this rate: 45 minutes at dig power 10 and 0.5 make 225.
    ASSERT_EQ(*config().GetGlobalValue(27), "0.5");
    MineralCaveDetailInfo& cave = OpenCave1(10);
    Cave::SetOfflineMineralProduceTime();
    // The extra 20 seconds are there to be dropped: only whole minutes count.
    AdvanceSeconds(45 * 60 + 20);
    EXPECT_EQ(Cave::GetOfflineMineralProduceTime(), 45);
    Heard<PropChangeEvent> changes;
    Cave::CheckOfflineMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 225);
    // Offline pay is silent, unlike a timed round, which publishes a change for the cave.
    EXPECT_TRUE(changes.all.empty());
    EXPECT_EQ(Cave::GetOfflineMineralProduceTime(), 0);  // the leave time moved to now

    // Capped at the capacity.
    cave.mineralCapCur = 90;
    cave.mineralCapMax = 100;
    // A new leave is needed, since the check above has used up the last one. Another 225 on top of
    // 90 would make 315, so the capacity of 100 is what stops it.
    Cave::SetOfflineMineralProduceTime();
    AdvanceSeconds(45 * 60);
    Cave::CheckOfflineMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 100);
}

TEST_F(MineralCaveTest, UnderAMinuteAwayPaysNothingAndKeepsTheLeaveTime) {
    MineralCaveDetailInfo& cave = OpenCave1(10);
    Cave::SetOfflineMineralProduceTime();
    // Keeps the stored text itself, so that even a rewrite to a slightly later time would show.
    const std::string stored = Engine::PlayerPrefs::GetString(Cave::Offline_MineralCaveProduceTime_SaveKey);
    AdvanceSeconds(30);
    Cave::CheckOfflineMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Cave::Offline_MineralCaveProduceTime_SaveKey), stored);
}

// A leave time stored under a clock that was ahead (or before this one was set back) lies in the future:
// the time away counts from now, at the next leave or at the check that finds it, never from that future.
TEST_F(MineralCaveTest, ALeaveTimeLaterThanNowGivesWayToNow) {
    constexpr int64_t Day = 86400;
    const struct {
        const char* what;
        int64_t ahead;    // how far the stored leave time lies ahead of now
        bool checkFirst;  // the resume's check finds it, before any leave
    } cases[] = {
        {"an hour", 3600, false},
        {"a day, found at the next leave", Day, false},
        {"ten years, found by the resume's check", 3653 * Day, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MineralCaveDetailInfo& cave = OpenCave1(10);
        // The rows share one cave, and the previous row ended with 50 in it.
        cave.mineralCapCur = 0;
        // The clock goes forward only while the leave is stored and then back by the same amount,
        // which leaves the stored time ahead of now.
        AdvanceSeconds(c.ahead);
        Cave::SetOfflineMineralProduceTime();  // the run whose clock was ahead leaves
        AdvanceSeconds(-c.ahead);              // the clock is right again
        Cave::OfflineCheckDue(true);
        if (c.checkFirst) {
            Cave::CheckOfflineMineralProduce();
            EXPECT_EQ(cave.mineralCapCur, 0) << "nothing for time that never passed";
        } else {
            // This leave has to replace the later time already stored; keeping the later of the
            // two would put off pay until the clock caught up.
            Cave::SetOfflineMineralProduceTime();
        }
        // Whichever call found the future time, the stored leave must now equal the present,
        // giving zero minutes and not a negative number.
        EXPECT_EQ(Cave::GetOfflineMineralProduceTime(), 0);
        AdvanceSeconds(10 * 60);
        Cave::OfflineCheckDue(true);
        Cave::CheckOfflineMineralProduce();
        // 10 minutes at dig power 10 and rate 0.5 make 50.
        EXPECT_EQ(cave.mineralCapCur, 50) << "ten minutes away pay ten minutes";
    }
}

// A map switch in the middle of play opens the HUD again: the time played since the last check is not away.
TEST_F(MineralCaveTest, ChecksDuringPlayDoNotPayForTimePlayed) {
    MineralCaveDetailInfo& cave = OpenCave1(10);
    Cave::SetOfflineMineralProduceTime();  // pause
    AdvanceSeconds(10 * 60);
    Cave::CheckOfflineMineralProduce();  // resume
    EXPECT_EQ(cave.mineralCapCur, 50);

    AdvanceSeconds(45 * 60);             // playing
    // No leave came before this check, so the 45 minutes of play pay nothing, although the stored
    // time is that old.
    Cave::CheckOfflineMineralProduce();  // map switch: HUD opens
    EXPECT_EQ(cave.mineralCapCur, 50);

    // Back from a resume that was under a minute: still nothing for the time played before it.
    Cave::SetOfflineMineralProduceTime();
    // Too short to pay, yet the check still uses up this leave. If it stayed due, the 30 minutes
    // played next would be paid at the following check.
    AdvanceSeconds(20);
    Cave::CheckOfflineMineralProduce();
    AdvanceSeconds(30 * 60);
    Cave::CheckOfflineMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 50);

    Cave::SetOfflineMineralProduceTime();  // quit
    AdvanceSeconds(20 * 60);
    Cave::CheckOfflineMineralProduce();  // next start-up
    // Only the 20 minutes since the quit count: 20 at power 10 and rate 0.5 add 100 to the 50
    // already there.
    EXPECT_EQ(cave.mineralCapCur, 150);
}

// The cave opens an hour after the leave and the check comes ten minutes later. Counting the whole
// 70 minutes would pay 350, so a result of 0 shows that opening the cave ends the claim to that
// absence.
TEST_F(MineralCaveTest, ACaveOpenedDuringPlayIsNotPaidForTheLastTimeAway) {
    Cave::SetOfflineMineralProduceTime();  // the last run's quit
    AdvanceSeconds(60 * 60);
    MineralCaveDetailInfo& cave = OpenCave1(10);
    AdvanceSeconds(10 * 60);
    Cave::CheckOfflineMineralProduce();
    EXPECT_EQ(cave.mineralCapCur, 0);
}

// ---- Mine-cart trips ----

TEST_F(MineralCaveTest, ALineTakesWhatItStillNeedsAndTheRestStays) {
    MineralCaveDetailInfo& cave = OpenCave1(0);
    // The line lacks 5 of its 30, so of these 8 the cart delivers 5 and 3 stay in the cave.
    cave.mineralCapCur = 8;
    TrainDetailInfo& train = FreeTrainWithLine(25, 30);
    EXPECT_TRUE(Cave::CanSendMineral(UIRegionType::MineralTrain, PropsHelper::PROPID_IRON_MINE));
    EXPECT_FALSE(Cave::CanSendMineral(UIRegionType::MineralTrain, PropsHelper::PROPID_COPPER_MINE));
    EXPECT_TRUE(Cave::HasTarMineral(PropsHelper::PROPID_IRON_MINE));

    Heard<AnimStartEvent> starts;
    // With no scene here, the test makes each call of the trip itself, in the order the states
    // require: send, start putting down, put down, free.
    Cave::SendMineral(StandardLayout::Cave1);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::MoveToTar);
    EXPECT_EQ(cave.tarTrainAreaID, StandardLayout::Train);
    Cave::StarPutDown(StandardLayout::Cave1);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::PutDownRes);
    Cave::PutDownMineral(StandardLayout::Cave1, StandardLayout::Train);
    EXPECT_EQ(train.props[0].curValue, 30);
    EXPECT_EQ(cave.mineralCapCur, 3);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::Back);
    EXPECT_EQ(train.animState, TrainAnimState::Leave);  // full: it leaves at once
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0), 1);
    Cave::FreeMineralCave(StandardLayout::Cave1);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::Free);
    EXPECT_TRUE(cave.tarTrainAreaID.empty());

    std::vector<MineralCaveAnimState> states;
    // The train's departure is announced through the same event type, so only mineral animations
    // are kept before the order of states is compared.
    for (const AnimStartEvent& e : starts.all)
        if (e.animType == UIAnimType::Mineral)
            states.push_back(AnimContextAs<MineralAnimContext>(e.context, "t")->state);
    EXPECT_EQ(states, (std::vector<MineralCaveAnimState>{
                          MineralCaveAnimState::MoveToTar, MineralCaveAnimState::PutDownRes,
                          MineralCaveAnimState::Back, MineralCaveAnimState::Free}));
}

// Whether a cart may be sent depends on the train having a line for the ore, not on that line
// having room. The trip runs in full and the 8 ore must come back undiminished.
TEST_F(MineralCaveTest, AFullLineStillDrawsTheCartWhichReturnsLoaded) {
    MineralCaveDetailInfo& cave = OpenCave1(0);
    cave.mineralCapCur = 8;
    FreeTrainWithLine(30, 30);
    EXPECT_TRUE(Cave::CanSendMineral(UIRegionType::MineralTrain, PropsHelper::PROPID_IRON_MINE));
    auto* scene = TestSupport::SceneStandIn::Create();
    ProfitManager::I()->Initialize();  // routes the scene's answers
    Cave::SendMineralMax(StandardLayout::Cave1);
    Step(5);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::Free);
    EXPECT_EQ(cave.mineralCapCur, 8);
    // A whole trip takes three answers from the scene, so the cart did travel and was not freed at
    // once.
    EXPECT_EQ(scene->Answers(UIAnimType::Mineral).size(), 3u);
}

TEST_F(MineralCaveTest, CartsOfLockedCavesGoBackToFreeAfterLoading) {
    // Sets up one cave of each kind, a closed one waiting for its tap and an open one in the
    // middle of a trip, because the check may reset only the first.
    Info(StandardLayout::Cave2).animState = MineralCaveAnimState::WaitUnlock;
    MineralCaveDetailInfo& open = OpenCave1(0);
    open.animState = MineralCaveAnimState::PutDownRes;
    Cave::CheckCaveAnimState();
    EXPECT_EQ(Info(StandardLayout::Cave2).animState, MineralCaveAnimState::Free);
    EXPECT_EQ(open.animState, MineralCaveAnimState::PutDownRes);  // the scene finishes its step
}

}  // namespace
