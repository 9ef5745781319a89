#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/anim/TrainAnimContext.h"
#include "platform/TimeUtility.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "sim/TrainSkipAction.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using L = TestSupport::StandardLayout;

class TrainSkipActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        Engine::Random::InitState(15);
        LoadLayout(L::Build());
        MineralCaveHelper::GetMineralCaveInfo(L::Cave1)->state = UIBuildingState::Unlock;
        Train().state = UIBuildingState::Unlock;
        Train().animState = TrainAnimState::Free;
        TrainHelper::CreateTrainOrder(L::Train, true);
    }
    static TrainDetailInfo& Train() { return *TrainHelper::GetTrainInfo(L::Train); }
    // Away for `seconds` more, by the fixed clock.
    static void Away(int seconds) {
        Train().animState = TrainAnimState::WaitForback;
        Train().backTime = TimeUtility::GetCurrentServerTime().AddSeconds(seconds);
    }
    static void SetDiamonds(int n) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(n), true);
    }
    static int TrainRequests(const Heard<AnimStartEvent>& heard) {
        int n = 0;
        for (const AnimStartEvent& e : heard.all) n += e.animType == UIAnimType::Train ? 1 : 0;
        return n;
    }
    // Global value 28 as the table holds it: diamonds per started hour of the wait.
    int PerHour() {
        auto it = config().GlobalValue.find(28);
        if (it != config().GlobalValue.end()) return std::stoi(it->second);
        ADD_FAILURE() << "no global value 28";
        return 0;
    }
};

// The skip's one price is global value 28 for each started hour left. The query prices it without
// changing anything; short of it, the execute refuses and nothing changes; with it, the diamonds are
// taken once and the train comes back (its Back request published).
TEST_F(TrainSkipActionTest, TheQueryPricesTheStartedHoursAndExecuteChargesAndBringsTheTrainBack) {
    ASSERT_GT(PerHour(), 0);
    const struct {
        int left;
        int hours;
    } cases[] = {{1, 1}, {3599, 1}, {3600, 1}, {3601, 2}, {7200, 2}, {7201, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Away(c.left);
        const int price = c.hours * PerHour();
        SetDiamonds(price - 1);
        {
            Heard<AnimStartEvent> heard;
            const ActionQuote quote = TrainSkipAction::Query(L::Train);
            EXPECT_EQ(quote.propID, PropsHelper::PROPID_DIAMOND);
            EXPECT_EQ(quote.price, BigNum(price));
            EXPECT_EQ(quote.refusal, ActionRefusal::ShortOfDiamonds);
            EXPECT_FALSE(TrainSkipAction::Execute(L::Train));
            EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(price - 1));
            EXPECT_EQ(Train().animState, TrainAnimState::WaitForback);
            EXPECT_EQ(TrainRequests(heard), 0);
        }
        SetDiamonds(price + 3);
        Heard<AnimStartEvent> heard;
        ASSERT_TRUE(TrainSkipAction::Query(L::Train).CanDo());
        ASSERT_TRUE(TrainSkipAction::Execute(L::Train));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(3));
        EXPECT_EQ(Train().animState, TrainAnimState::Back);
        EXPECT_EQ(TrainRequests(heard), 1);
        // Back: nothing more to pay for, and a second execute takes nothing.
        EXPECT_EQ(TrainSkipAction::Query(L::Train).refusal, ActionRefusal::NotOffered);
        EXPECT_FALSE(TrainSkipAction::Execute(L::Train));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(3));
    }
}

// A train that is not away, or whose wait is over by the clock, offers no diamond skip; the video's skip
// wants only a train that is away. Refused, neither changes anything.
TEST_F(TrainSkipActionTest, NothingIsOfferedForATrainThatIsNotAway) {
    SetDiamonds(1000);
    const struct {
        const char* what;
        TrainAnimState state;
        int left;
        bool video;
    } cases[] = {
        {"at the station", TrainAnimState::Free, 600, false},
        {"leaving", TrainAnimState::Leave, 600, false},
        {"coming back", TrainAnimState::Back, 600, false},
        {"with its rewards", TrainAnimState::Reward, 600, false},
        {"away, due back now", TrainAnimState::WaitForback, 0, true},
        {"away, overdue", TrainAnimState::WaitForback, -30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Away(c.left);
        Train().animState = c.state;
        Heard<AnimStartEvent> heard;
        const ActionQuote quote = TrainSkipAction::Query(L::Train);
        EXPECT_EQ(quote.refusal, ActionRefusal::NotOffered);
        EXPECT_FALSE(TrainSkipAction::Execute(L::Train));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(1000));
        EXPECT_EQ(Train().animState, c.state);
        EXPECT_EQ(TrainSkipAction::QueryVideo(L::Train).CanDo(), c.video);
        if (!c.video) {
            EXPECT_FALSE(TrainSkipAction::ExecuteVideo(L::Train));
            EXPECT_EQ(Train().animState, c.state);
        }
        EXPECT_EQ(TrainRequests(heard), 0);
    }
    EXPECT_EQ(TrainSkipAction::Query("nowhere").refusal, ActionRefusal::NotOffered);
    EXPECT_EQ(TrainSkipAction::QueryVideo("nowhere").refusal, ActionRefusal::NotOffered);
}

// Each granted video counts as watched and skips the wait once, free of diamonds, whatever it would cost.
TEST_F(TrainSkipActionTest, EachGrantedVideoSkipsTheWaitOnceWithoutDiamonds) {
    SetDiamonds(0);
    Away(5 * 3600);
    ASSERT_EQ(TrainSkipAction::Query(L::Train).refusal, ActionRefusal::ShortOfDiamonds);
    const ActionQuote video = TrainSkipAction::QueryVideo(L::Train);
    EXPECT_TRUE(video.CanDo());
    EXPECT_EQ(video.price, BigNum(0));
    Heard<AnimStartEvent> heard;
    EXPECT_TRUE(TrainSkipAction::ExecuteVideo(L::Train));
    EXPECT_EQ(Train().animState, TrainAnimState::Back);
    EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount(TrainSkipAction::VideoAdID), 1);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(0));
    EXPECT_EQ(TrainRequests(heard), 1);
    // A second grant for the same trip: counted, but there is no wait left to skip.
    EXPECT_FALSE(TrainSkipAction::ExecuteVideo(L::Train));
    EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount(TrainSkipAction::VideoAdID), 2);
    EXPECT_EQ(TrainRequests(heard), 1);
}

}  // namespace
