/*
 * Drives a train through its order cycle with TrainHelper's static calls, then reads the results
 * from the saved train record, the diamond count and the published start events. The cycle runs
 * Free, Leave, WaitForback, Back, Reward and Free again; helper calls make some of the moves and
 * stepped frames make the others. Cave states and the count of finished orders decide which order
 * row is drawn, so tests set them before drawing. Further tests cover missing configuration, the
 * price of skipping the wait and the repair of a saved state on load.
 */
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/anim/TrainAnimContext.h"
#include "platform/TimeUtility.h"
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
using T = TrainHelper;

class TrainTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // A fixed seed, set before any order is drawn, makes the random picks repeat from run to
        // run.
        Engine::Random::InitState(15);
        LoadLayout(StandardLayout::Build());
    }
    // Looks the record up on each call, so it still finds the current one after a second
    // LoadLayout. The layout must contain the train, as the pointer is dereferenced unchecked.
    static TrainDetailInfo& Train() { return *T::GetTrainInfo(StandardLayout::Train); }
    static void Orders(int count) {
        Engine::PlayerPrefs::SetInt(PlayerHelper::Add_MinerOrder_SaveKey, count);
    }
    // Takes n from 0 to 2, the size of the array. It only unlocks, so a smaller n later in a test
    // does not close a cave again.
    static void OpenCaves(int n) {
        const char* caves[] = {StandardLayout::Cave1, StandardLayout::Cave2};
        for (int i = 0; i < n; ++i)
            MineralCaveHelper::GetMineralCaveInfo(caves[i])->state = UIBuildingState::Unlock;
    }
    // The train at the station with a fresh order, as after its first arrival.
    static TrainDetailInfo& ReadyTrain() {
        // The cave has to be open before the order is created, because the number of open caves
        // selects the rows to draw from.
        OpenCaves(1);
        Train().state = UIBuildingState::Unlock;
        Train().animState = TrainAnimState::Free;
        T::CreateTrainOrder(StandardLayout::Train, true);
        return Train();
    }
    // Keeps the publishing order and any repeats. The type is checked first because only the
    // train's events are read as carrying a train context.
    static std::vector<TrainAnimState> States(const Heard<AnimStartEvent>& heard) {
        std::vector<TrainAnimState> states;
        for (const AnimStartEvent& e : heard.all)
            if (e.animType == UIAnimType::Train)
                states.push_back(AnimContextAs<TrainAnimContext>(e.context, "t")->state);
        return states;
    }
};

TEST_F(TrainTest, OrdersWalkTheRowsForTheCaveCount) {
    OpenCaves(1);
    std::vector<int> rows;
    // The finished-order count wraps around the three one-cave rows: counts 0, 1 and 2 give 850001
    // to 850003, and count 3 starts again at 850001.
    for (int k = 0; k < 5; ++k) {
        Orders(k);
        rows.push_back(T::GetMineralTrainRandomConfig()->id);
    }
    EXPECT_EQ(rows, (std::vector<int>{850001, 850002, 850003, 850001, 850002}));

    // More caves than the last row is for: the last row's count is used.
    std::vector<MineralTrainRandomConfig>& table = config().MineralTrainRandom_Configs;
    std::erase_if(table, [](const MineralTrainRandomConfig& r) { return r.cavesLimit == 2; });
    OpenCaves(2);
    Orders(0);
    EXPECT_EQ(T::GetMineralTrainRandomConfig()->id, 850001);
}

// Without rows for the cave count, or with an empty needs group, there is no order to draw.
TEST_F(TrainTest, MissingRowsSkipTheDrawWithAnError) {
    OpenCaves(1);
    Train().state = UIBuildingState::Unlock;
    std::vector<MineralTrainRandomConfig>& table = config().MineralTrainRandom_Configs;
    // The rows stay in the table but have nothing to pick from, so the lookup succeeds and the
    // draw fails. Erasing the rows further down makes the lookup itself fail.
    for (MineralTrainRandomConfig& r : table)
        if (r.cavesLimit == 1) r.needsGroup.clear();
    {
        TestSupport::LogCapture log;
        T::CreateTrainOrder(StandardLayout::Train, true);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "has no orders"));
        EXPECT_EQ(Train().orderID, 0);
    }
    std::erase_if(table, [](const MineralTrainRandomConfig& r) { return r.cavesLimit == 1; });
    TestSupport::LogCapture log;
    EXPECT_EQ(T::GetMineralTrainRandomConfig(), nullptr);
    T::CheckAllTrainOrderCreate();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no TrainRandom row for 1"));
    EXPECT_EQ(Train().orderID, 0);
}

TEST_F(TrainTest, AFullOrderLeavesReturnsAtBackTimeAndPays) {
    auto* scene = TestSupport::SceneStandIn::Create();
    ProfitManager::I()->Initialize();  // routes the scene's answers
    TrainDetailInfo& train = ReadyTrain();
    ASSERT_GT(train.orderID, 0);
    ASSERT_FALSE(train.props.empty());
    const int orderID = train.orderID;
    // Both values are copied now because train refers to the live record, and collecting the
    // reward puts the next order into it. The time is in minutes.
    const int away = train.elapsedTime;

    T::CheckAllTrainOrderComplete();
    EXPECT_EQ(train.animState, TrainAnimState::Free);  // lines not full yet
    for (TrainOrderInfo& line : train.props) line.curValue = line.maxValue;
    // Listening starts here, after ReadyTrain, so events from setting up the first order stay out
    // of the list compared at the end.
    Heard<AnimStartEvent> starts;
    T::CheckAllTrainOrderComplete();
    EXPECT_EQ(train.animState, TrainAnimState::Leave);
    EXPECT_EQ(train.backTime, TimeUtility::GetCurrentServerTime().AddMinutes(away));
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0), 1);
    // The frames let the scene's answer to the Leave request arrive, which moves the train on to
    // waiting.
    Step(2);
    EXPECT_EQ(train.animState, TrainAnimState::WaitForback);

    // Stops one second short of the return time. The next second lands exactly on it, which
    // already counts as due.
    AdvanceSeconds(away * 60 - 1);
    T::CheckAllTrainBack();
    EXPECT_EQ(train.animState, TrainAnimState::WaitForback);
    AdvanceSeconds(1);
    T::CheckAllTrainBack();
    EXPECT_EQ(train.animState, TrainAnimState::Back);
    Step(2);
    EXPECT_EQ(train.animState, TrainAnimState::Reward);

    const BigNum diamonds = PropsHelper::GetDiamondNum();
    T::GetTrainOrderReward(StandardLayout::Train, true);
    // An order can list several rewards, so the diamond entries are added up and other types are
    // left out.
    int paid = 0;
    for (const IntTypeKey& r : T::GetMineralOrderConfig(orderID)->rewardInfos)
        if (r.type == PropsHelper::PROPID_DIAMOND) paid += r.value;
    EXPECT_EQ(PropsHelper::GetDiamondNum(), diamonds + BigNum(paid));
    EXPECT_EQ(train.animState, TrainAnimState::Free);
    EXPECT_GT(train.orderID, 0);  // the next order is there before the final start event
    // One order is now finished, so the second one-cave row is used.
    EXPECT_EQ(train.randomID, 850002);
    EXPECT_EQ(States(starts), (std::vector<TrainAnimState>{TrainAnimState::Leave, TrainAnimState::WaitForback,
                                                           TrainAnimState::Back, TrainAnimState::Reward,
                                                           TrainAnimState::Free, TrainAnimState::Free}));
    // Two answers for six requests, matching the two moves made by stepping: Leave to WaitForback
    // and Back to Reward.
    EXPECT_EQ(scene->Answers(UIAnimType::Train).size(), 2u);
}

// A train without lines has delivered nothing: it stays, and counts no order towards the cave unlocks.
// An order row without lines is not drawn.
TEST_F(TrainTest, AnOrderWithoutLinesIsNeverComplete) {
    TrainDetailInfo& train = ReadyTrain();
    // With no lines, a plain check that every line is full would hold, so the empty list needs its
    // own refusal.
    train.props.clear();
    T::CheckAllTrainOrderComplete();
    EXPECT_EQ(train.animState, TrainAnimState::Free);
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0), 0);

    for (MineralTrainOrderConfig& row : config().MineralTrainOrder_Configs) row.needsInfos.clear();
    train.orderID = 0;
    TestSupport::LogCapture log;
    T::CreateTrainOrder(StandardLayout::Train, true);
    EXPECT_EQ(train.orderID, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "has no lines"));

    // One saved so holds an order it can never deliver: the repair after a load draws again.
    train.orderID = 850101;
    // The rows still have no lines, so the new draw fails too and the undeliverable order ends as
    // 0, meaning no order.
    T::ResetTrainState();
    EXPECT_EQ(train.orderID, 0);
}

TEST_F(TrainTest, SkipPricePerStartedHour) {
    ASSERT_EQ(config().GetGlobalInt(28), 10);
    TrainDetailInfo& train = ReadyTrain();
    train.animState = TrainAnimState::WaitForback;
    const DateTime now = TimeUtility::GetCurrentServerTime();
    // Each started hour costs 10: 3601 seconds is one hour and a second, so two hours and 20,
    // while exactly 3600 is still 10. No time left costs nothing.
    const std::pair<int, int> cases[] = {{3601, 20}, {3600, 10}, {1, 10}, {7200, 20}, {0, 0}};
    for (auto [seconds, price] : cases) {
        train.backTime = now.AddSeconds(seconds);
        EXPECT_EQ(T::GetSkipTrainWaitPrice(StandardLayout::Train), price) << seconds;
    }
    // The last case left a wait of zero seconds, and the skip still brings the train back.
    T::SkipTrainWaitTime(StandardLayout::Train);
    EXPECT_EQ(train.animState, TrainAnimState::Back);
    T::SkipTrainWaitTime(StandardLayout::Train);  // not away: nothing
    EXPECT_EQ(train.animState, TrainAnimState::Back);
    EXPECT_EQ(T::GetSkipTrainWaitPrice(StandardLayout::Train), 0);
}

TEST_F(TrainTest, RepairAfterALoad) {
    TrainDetailInfo& train = ReadyTrain();
    const DateTime now = TimeUtility::GetCurrentServerTime();
    struct Case {
        TrainAnimState saved;
        int backInSeconds;
        TrainAnimState expected;
    };
    // A departure with time left resumes as waiting, and one that is due, even at exactly 0
    // seconds, goes straight to Reward. Back becomes Reward whatever the return time says, while
    // UnlockBack is left alone.
    const Case cases[] = {
        {TrainAnimState::Leave, 60, TrainAnimState::WaitForback},
        {TrainAnimState::WaitForback, 60, TrainAnimState::WaitForback},
        {TrainAnimState::WaitForback, -60, TrainAnimState::Reward},
        {TrainAnimState::Leave, 0, TrainAnimState::Reward},
        {TrainAnimState::Back, 600, TrainAnimState::Reward},
        {TrainAnimState::Reward, 600, TrainAnimState::Reward},
        {TrainAnimState::UnlockBack, 600, TrainAnimState::UnlockBack},
    };
    for (const Case& c : cases) {
        train.animState = c.saved;
        train.backTime = now.AddSeconds(c.backInSeconds);
        T::ResetTrainState();
        EXPECT_EQ(train.animState, c.expected) << static_cast<int>(c.saved) << " " << c.backInSeconds;
    }

    // Through a real load: the saved state is repaired when the files are read again.
    train.animState = TrainAnimState::WaitForback;
    train.backTime = now.AddMinutes(5);
    // Saved with five minutes to go and loaded six minutes later, so the train is a minute overdue
    // when the repair runs.
    save().WriteSaveInfo(SaveInfoType::Train);
    AdvanceSeconds(6 * 60);
    LoadLayout(StandardLayout::Build());
    EXPECT_EQ(Train().animState, TrainAnimState::Reward);
}

TEST_F(TrainTest, LoadRequestSendsEveryIdleCaveOfTheMineral) {
    TrainDetailInfo& train = ReadyTrain();
    (void)train;
    OpenCaves(2);
    // Both caves are open and idle, but only the first answers a request for iron; the second
    // stays Free.
    T::GetOrderItem(StandardLayout::Train, PropsHelper::PROPID_IRON_MINE);
    EXPECT_EQ(MineralCaveHelper::GetMineralCaveInfo(StandardLayout::Cave1)->animState,
              MineralCaveAnimState::MoveToTar);
    EXPECT_EQ(MineralCaveHelper::GetMineralCaveInfo(StandardLayout::Cave2)->animState,
              MineralCaveAnimState::Free);
    EXPECT_TRUE(T::HasAnyCaveMoveToTrain("", PropsHelper::PROPID_IRON_MINE));
    EXPECT_FALSE(T::HasAnyCaveMoveToTrain("", PropsHelper::PROPID_COPPER_MINE));
    EXPECT_TRUE(T::TarPropGetting(StandardLayout::Train, ""));
}

TEST_F(TrainTest, SkipVideoCount) {
    EXPECT_EQ(T::GetTrainSkipADCount(), 1);
    // Taking three from one stops at zero instead of going negative.
    T::MinusTrainSkipADCount(3);
    EXPECT_EQ(T::GetTrainSkipADCount(), 0);
}

}  // namespace
