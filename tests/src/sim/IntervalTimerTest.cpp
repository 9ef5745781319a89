#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "save/SaveInfoManager.h"
#include "sim/IntervalTimer.h"
#include "sim/ProductionScheduler.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using Beat = IntervalTimer::Beat;
using Slot = IntervalTimer::Slot;

// The scheduler on the standard layout driving every timer of the game, its work traced frame by frame.
class IntervalTimerTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
        scheduler = ProductionScheduler::I();
        scheduler->Initialize();
        scheduler->workTrace = [this](const std::string& w) { trace.push_back(w); };
    }
    std::vector<std::string> Frame(float at, float pt) {
        trace.clear();
        scheduler->OnUpdate(at, pt);
        return trace;
    }
    // The names of `only` among the work of one frame, in the order run.
    std::vector<std::string> Ran(float at, float pt, const std::vector<std::string>& only) {
        std::vector<std::string> ran;
        for (const std::string& w : Frame(at, pt))
            if (std::find(only.begin(), only.end(), w) != only.end()) ran.push_back(w);
        return ran;
    }

    ProductionScheduler* scheduler = nullptr;
    std::vector<std::string> trace;
};

// Every rule that has a timer, with every condition met, in the frame where all three beats come round and
// the eight after it: the order written down where the timers are driven.
TEST_F(IntervalTimerTest, TheRulesOfASecondRunInTheWrittenOrder) {
    scheduler->SpeedUp(true);
    scheduler->MenuLoadOver(true);
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, true);
    save().MineralCaveInfo_Save()->front().state = UIBuildingState::Unlock;
    const std::vector<std::vector<std::string>> frames = {
        {"second", "StartCutTreeAnim", "StartPorterMoveToResAnim", "StartLogTruckMoveToResAnim",
         "StartGetResForPeelingAnim", "MinusPlantingTime", "SendUserProperties"},
        {"StartPlantTreeAnim", "StartStevedorePutDownAnim", "StartGetResForCuttingAnim",
         "MineralCaveHelper.MinuesMineralProduceTime", "MineralCaveHelper.CheckMineralProduce"},
        {"StarCuttingDownTreeAnim", "StartPeelingPutInStorageAnim"},
        {"StartGrowingAnim", "StartCuttingPutInStorageAnim", "OrderHelper.CheckAutoReceiveOrder"},
        {"StartEndGrowingAnim", "OrderHelper.CheckOrderCreate", "PropsHelper.IsTempGlobalManagerOverTime",
         "OrderHelper.CheckAutoOrderCreate"},
        {"StartTradePorterMoveToResAnim", "CheckCuttingUnlock", "CheckPeelingUnlock",
         "EventHelper.MinusEventTime"},
        {"SaveHelper.MinusSpeedUpTime", "EventHelper.CheckCreateOverAllEvent"},
        {"TrainHelper.CheckAllTrainBack", "TrainHelper.CheckAllTrainOrderComplete"},
        {},
    };
    // 10 s of plain time brings the analytics beat round for the first time; 1 s of accelerated time the
    // accelerated second.
    EXPECT_EQ(Frame(1.0f, 10.0f), frames[0]);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(Frame(0.0f, 0.0f), frames[i]) << "frame " << i;
}

// A timer made later takes its place in the order by its slot; equal places run in the order made.
TEST_F(IntervalTimerTest, ANewTimerRunsInItsSlotsPlace) {
    const IntervalTimer last({Beat::Second, 2, 1}, "last", [] {});
    const IntervalTimer first({Beat::Second, 2, -1}, "first", [] {});
    Frame(0.0f, 0.3f);
    Frame(0.0f, 0.0f);
    EXPECT_THAT(Frame(0.0f, 0.0f),
                ElementsAre("first", "StarCuttingDownTreeAnim", "StartPeelingPutInStorageAnim", "last"));
}

TEST_F(IntervalTimerTest, ADestroyedTimerNoLongerRuns) {
    const std::vector<std::string> ours = {"gone", "ender", "self", "late", "joined"};
    auto gone = std::make_unique<IntervalTimer>(Slot{Beat::Second, 0, 10}, "gone", [] {});
    std::unique_ptr<IntervalTimer> late, self, joined;
    late = std::make_unique<IntervalTimer>(Slot{Beat::Second, 0, 13}, "late", [] {});
    self = std::make_unique<IntervalTimer>(Slot{Beat::Second, 0, 12}, "self", [&] { self.reset(); });
    // Ends the later timer in the middle of the drive and makes one that first runs in the next drive.
    const IntervalTimer ender({Beat::Second, 0, 11}, "ender", [&] {
        late.reset();
        if (!joined) joined = std::make_unique<IntervalTimer>(Slot{Beat::Second, 0, 14}, "joined", [] {});
    });
    EXPECT_THAT(Ran(0.0f, 0.3f, ours), ElementsAre("gone", "ender", "self"));
    EXPECT_FALSE(self);
    EXPECT_FALSE(late);
    ASSERT_TRUE(joined);

    gone.reset();                                   // between drives
    for (int i = 0; i < 8; ++i) Frame(0.0f, 0.0f);  // the rest of the spread
    EXPECT_THAT(Ran(0.0f, 1.0f, ours), ElementsAre("ender", "joined"));
    joined.reset();
    for (int i = 0; i < 8; ++i) Frame(0.0f, 0.0f);
    EXPECT_THAT(Ran(0.0f, 1.0f, ours), ElementsAre("ender"));
}

// A condition that fails skips the work and its name; the timer runs again when it holds.
TEST_F(IntervalTimerTest, AConditionIsAskedEachTimeTheTimerIsDue) {
    bool open = false;
    int runs = 0;
    const IntervalTimer gated(
        {Beat::AcceleratedSecond, 0, 5}, "gated", [&] { ++runs; }, [&] { return open; });
    EXPECT_THAT(Ran(1.0f, 0.0f, {"gated"}), ElementsAre());
    for (int i = 0; i < 6; ++i) Frame(0.0f, 0.0f);
    open = true;
    EXPECT_THAT(Ran(1.0f, 0.0f, {"gated"}), ElementsAre("gated"));
    EXPECT_EQ(runs, 1);
}

}  // namespace
