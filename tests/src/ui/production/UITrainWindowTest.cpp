#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "engine/io/Random.h"
#include "events/window/CommonTipWindowContextData.h"
#include "platform/TimeUtility.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/production/UITrainWindow.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;

namespace {

constexpr int Iron = PropsHelper::PROPID_IRON_MINE;
constexpr int Copper = PropsHelper::PROPID_COPPER_MINE;
constexpr int Order = 800002;  // needs iron ore; pays 8 diamonds and a manager ticket

// The train window over the standard layout, with the engine's second-by-second rules held so that the
// train and the caves keep the states a test gives them; the rules a button calls run as in the game.
class TrainWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        Engine::Random::InitState(11);
        ProfitManager::I()->StopUpdate(true);
        Train().state = UIBuildingState::Unlock;
        Train().animState = TrainAnimState::Free;
        Lines({{Iron, 10, 50}});
    }
    static TrainDetailInfo& Train() { return *TrainHelper::GetTrainInfo(L::Train); }
    static MineralCaveDetailInfo& Cave(const char* areaID) {
        return *MineralCaveHelper::GetMineralCaveInfo(areaID);
    }
    static void Lines(std::vector<TrainOrderInfo> lines) {
        Train().orderID = Order;
        Train().props.clear();
        for (const TrainOrderInfo& line : lines) Train().props.push_back(line);
    }
    static void OpenCave(const char* areaID, int stock) {
        MineralCaveDetailInfo& cave = Cave(areaID);
        cave.state = UIBuildingState::Unlock;
        cave.level = 1;
        cave.animState = MineralCaveAnimState::Free;
        cave.mineralCapMax = 100;
        cave.mineralCapCur = stock;
    }
    // Away, with `left` seconds to wait once the window has drawn its first tick (the tap comes a second
    // later, the first tick takes one more).
    static void Away(int64_t left) {
        Train().animState = TrainAnimState::WaitForback;
        Train().backTime = TimeUtility::GetCurrentServerTime().AddSeconds(static_cast<int>(left + 2));
    }
    UITrainWindow* Open() {
        return TapArea<UITrainWindow>(AreaType::Train, L::Train, WindowID::WindowID_Train);
    }
    void Close() {
        ui().CloseWindow(WindowID::WindowID_Train);
        kit->Wait(0.3f);
    }
    int PerHour() { return config().GetGlobalInt(TrainHelper::SkipPriceGlobalID, 0); }
    static void SetDiamonds(int n) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(n), true);
    }
};

// The first tick comes with the drawing, so the first value shown is a second below the time left. The
// skip's one price is the rule's: global value 28 per started hour of the wait the clock has left (a
// second more than the countdown shows), and nothing is offered once the countdown is over.
TEST_F(TrainWindow, TheWaitsSkipPriceFollowsTheStartedHoursLeft) {
    ASSERT_GT(PerHour(), 0);
    PlayerHelper::AddVideoCount(UITrainWindow::VideoAdID);  // the day's video is used: diamonds only
    const struct {
        int64_t left;
        const char* shown;
        int hours;  // 0: not offered
    } cases[] = {
        {1, "00:00:01", 1},    {3599, "00:59:59", 1}, {3600, "01:00:00", 2},
        {3601, "01:00:01", 2}, {0, "00:00:00", 0},    {-30, "00:00:00", 0},  // back already: held at 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Away(c.left);
        UITrainWindow* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->CountingDown());
        EXPECT_EQ(w->m_CountDownText->text(), c.shown);
        // Due back: nothing is offered for a wait that is over.
        EXPECT_EQ(Active(*w, "Container/SkipBtn"), c.hours > 0);
        EXPECT_FALSE(Active(*w, "Container/ADBtn"));
        if (c.hours > 0) {
            EXPECT_EQ(w->GetSkipCost(), BigNum(c.hours * PerHour()));
            EXPECT_EQ(w->m_SkipNumText->text(), std::to_string(c.hours * PerHour()));
        }
        Close();
    }

    // Once a second the countdown and the price move on: with 3602 s left by the clock two hours, with
    // 3600 s one.
    Away(3601);
    UITrainWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_SkipNumText->text(), std::to_string(2 * PerHour()));
    AdvanceSeconds(2);
    kit->Wait(1.05f);
    EXPECT_EQ(w->m_CountDownText->text(), "01:00:00");
    EXPECT_EQ(w->m_SkipNumText->text(), std::to_string(PerHour()));
    ExpectLayoutInEveryLanguage(*w, "UITrainWindow_away", [w] { w->RefreshShow(); });
}

// The hurry button, by video before the day's video is used and by diamonds after, goes as the countdown
// reaches 00:00:00 while the rules have yet to bring the train in.
TEST_F(TrainWindow, NothingIsOfferedToHurryOnceTheCountdownIsOver) {
    for (const bool videoUsed : {false, true}) {
        SCOPED_TRACE(videoUsed ? "by diamonds" : "by video");
        if (videoUsed) PlayerHelper::AddVideoCount(UITrainWindow::VideoAdID);
        const char* hurry = videoUsed ? "Container/SkipBtn" : "Container/ADBtn";
        Away(2);
        UITrainWindow* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_CountDownText->text(), "00:00:02");
        EXPECT_TRUE(Active(*w, hurry));
        kit->Wait(3.05f);
        EXPECT_EQ(w->m_CountDownText->text(), "00:00:00");
        EXPECT_EQ(Train().animState, TrainAnimState::WaitForback);  // the rules are held
        EXPECT_FALSE(Active(*w, "Container/ADBtn"));
        EXPECT_FALSE(Active(*w, "Container/SkipBtn"));
        Close();
    }
}

// The skip pays its diamonds and brings the train back; without them the common dialog says so and
// nothing is paid.
TEST_F(TrainWindow, SkippingPaysDiamondsOrSaysTheyAreShort) {
    PlayerHelper::AddVideoCount(UITrainWindow::VideoAdID);
    Away(5000);  // two started hours at each tap
    SetDiamonds(2 * PerHour() - 1);
    UITrainWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Tap(*w, "Container/SkipBtn"));
    EXPECT_EQ(LastRequest(), WindowID::WindowID_CommonTip);
    auto tip = LastRecord<CommonTipWindowContextData>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->content, "Insufficient diamond");
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(2 * PerHour() - 1));
    EXPECT_EQ(Train().animState, TrainAnimState::WaitForback);
    ui().CloseWindow(WindowID::WindowID_CommonTip);
    kit->Wait(0.5f);

    SetDiamonds(2 * PerHour() + 5);
    ASSERT_TRUE(Tap(*w, "Container/SkipBtn"));
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(5));
    EXPECT_EQ(Train().animState, TrainAnimState::Back);
    // The window follows the train's step: coming in, the countdown gone.
    EXPECT_FALSE(w->CountingDown());
    EXPECT_FALSE(Active(*w, "Container/Order/CountDown"));
    EXPECT_TRUE(Active(*w, "Container/Order/WaitLabel"));
    EXPECT_EQ(w->m_WaitLabel->text(), "Train entering the station...");
}

// A train that no longer waits (it came back, or was paid out, before the window heard of it) is not
// skipped for diamonds: the tap charges nothing, leaves the train where it is and redraws the window.
TEST_F(TrainWindow, TheSkipChargesOnlyATrainThatStillWaits) {
    PlayerHelper::AddVideoCount(UITrainWindow::VideoAdID);
    for (TrainAnimState now : {TrainAnimState::Back, TrainAnimState::Reward, TrainAnimState::Free}) {
        SCOPED_TRACE(static_cast<int>(now));
        Away(3601);
        SetDiamonds(10 * PerHour());
        UITrainWindow* w = Open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Active(*w, "Container/SkipBtn"));
        Train().animState = now;  // unannounced
        ASSERT_TRUE(Tap(*w, "Container/SkipBtn"));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(10 * PerHour()));
        EXPECT_EQ(Train().animState, now);
        EXPECT_FALSE(Active(*w, "Container/SkipBtn"));
        EXPECT_FALSE(w->CountingDown());
        Close();
    }
}

// Before the day's video the offer is the video; its reward counts the video and skips the wait, and it
// still does when it comes after the window has closed: the reward names the train, not the window.
TEST_F(TrainWindow, TheVideoSkipsThatTrainsWaitEvenAfterTheWindowHasGone) {
    Away(600);
    UITrainWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(*w, "Container/ADBtn"));
    EXPECT_FALSE(Active(*w, "Container/SkipBtn"));
    ASSERT_TRUE(Tap(*w, "Container/ADBtn"));  // off the phone the video rewards at once
    EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount(UITrainWindow::VideoAdID), 1);
    EXPECT_EQ(Train().animState, TrainAnimState::Back);
    Close();

    Away(600);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(*w, "Container/SkipBtn"));  // the video was used today
    Close();
    ASSERT_EQ(ui().GetGameWindowScript<UITrainWindow>(WindowID::WindowID_Train), nullptr);
    GameManager::I()->OnVideoRewardedCallback(UITrainWindow::VideoTag);
    EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount(UITrainWindow::VideoAdID), 2);
    EXPECT_EQ(Train().animState, TrainAnimState::Back);
}

// Loading asks every idle unlocked cave that holds a wanted ore to send its cart; lines already full
// want nothing, and with no such cave the tip says the ore is short. While a cart is on its way its line
// twinkles and loading waits, until a cart request finds none on its way.
TEST_F(TrainWindow, LoadingSendsTheCartsOrTipsThatTheOreIsShort) {
    Lines({{Iron, 50, 50}, {Copper, 0, 40}});
    OpenCave(L::Cave1, 30);  // iron: the full line wants none
    OpenCave(L::Cave2, 0);   // copper: empty
    UITrainWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->OrderItems().size(), 2u);
    EXPECT_EQ(w->OrderItems()[0]->m_ProgressText->text(), "50/50");
    EXPECT_TRUE(w->OrderItems()[0]->m_ProgressMaxCover->gameObject()->activeSelf());
    EXPECT_TRUE(w->OrderItems()[1]->m_TongIcon->activeSelf());
    EXPECT_FALSE(w->OrderItems()[1]->m_TieIcon->activeSelf());
    ASSERT_TRUE(Tap(*w, "Container/GetBtn"));
    EXPECT_EQ(LastRequest(), WindowID::WindowID_NormalTip);
    ASSERT_NE(LastRecord<NormalTipWindowContextData>(), nullptr);
    EXPECT_EQ(LastRecord<NormalTipWindowContextData>()->tipStr, "Not enough ore");
    EXPECT_EQ(Cave(L::Cave1).animState, MineralCaveAnimState::Free);
    ui().CloseWindow(WindowID::WindowID_NormalTip);
    ExpectLayoutInEveryLanguage(*w, "UITrainWindow", [w] { w->RefreshShow(); });
    Close();

    Lines({{Iron, 10, 50}, {Copper, 0, 40}});
    w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Tap(*w, "Container/GetBtn"));
    EXPECT_EQ(Cave(L::Cave1).animState, MineralCaveAnimState::MoveToTar);
    EXPECT_EQ(Cave(L::Cave1).tarTrainAreaID, L::Train);
    EXPECT_EQ(Cave(L::Cave2).animState, MineralCaveAnimState::Free);
    EXPECT_TRUE(w->OrderItems()[0]->Animating());
    EXPECT_FALSE(w->OrderItems()[1]->Animating());
    EXPECT_FALSE(w->CanLoad());
    const size_t asked = ui().RequestedWindows().size();
    ASSERT_TRUE(Tap(*w, "Container/GetBtn"));
    EXPECT_EQ(ui().RequestedWindows().size(), asked);

    // The cart unloads (the engine's steps on the scene's answers) and heads back.
    MineralCaveHelper::StarPutDown(L::Cave1);
    EXPECT_FALSE(w->CanLoad());
    MineralCaveHelper::PutDownMineral(L::Cave1, L::Train);
    EXPECT_EQ(w->OrderItems()[0]->m_ProgressText->text(), "40/50");
    EXPECT_FALSE(w->OrderItems()[0]->Animating());
    EXPECT_TRUE(w->CanLoad());
}

// Back with the rewards: the claim button, the caption and the glow with the order's reward cells;
// claiming hides the cells at once, pays and shows the next order with its own rewards.
TEST_F(TrainWindow, ClaimingPaysTheRewardsAndDrawsTheNextOrder) {
    OpenCave(L::Cave1, 0);
    Train().animState = TrainAnimState::Reward;
    SetDiamonds(0);
    UITrainWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(*w, "Container/RewardBtn"));
    EXPECT_TRUE(Active(*w, "Container/DownBG/Gift"));
    EXPECT_TRUE(Active(*w, "Container/Order/RewardLabel"));
    EXPECT_FALSE(Active(*w, "Container/Order/RequireRoot"));
    ASSERT_EQ(w->RewardItems().size(), 2u);
    EXPECT_EQ(w->RewardItems()[0]->m_NumText->text(), "8");
    EXPECT_EQ(w->RewardItems()[1]->m_NumText->text(), "1");
    ExpectLayoutInEveryLanguage(*w, "UITrainWindow_reward", [w] { w->RefreshShow(); });

    const int tickets = PropsHelper::GetProp(PropsHelper::PROPID_MANAGER_TICKET, 0);
    ASSERT_TRUE(Tap(*w, "Container/RewardBtn"));
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(8));
    EXPECT_EQ(PropsHelper::GetProp(PropsHelper::PROPID_MANAGER_TICKET, 0), tickets + 1);
    ASSERT_EQ(Train().animState, TrainAnimState::Free);
    ASSERT_GT(Train().orderID, 0);
    EXPECT_TRUE(Active(*w, "Container/GetBtn"));
    EXPECT_TRUE(Active(*w, "Container/Order/RequireRoot"));
    const MineralTrainOrderConfig* next = TrainHelper::GetMineralOrderConfig(Train().orderID);
    ASSERT_NE(next, nullptr);
    size_t shown = 0;
    for (const auto& cell : w->RewardItems()) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, next->rewardInfos.size());
    EXPECT_EQ(w->OrderItems()[0]->m_ProgressText->text(), "0/" + std::to_string(next->needsInfos[0].value));
}

}  // namespace
