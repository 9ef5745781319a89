/*
 * Opens the real HUD over a loaded layout and follows its parts through their states: top bar,
 * gold tip, menu buttons, speed-up button, event button, reward tips and red dots. Tests first put
 * balances, settings, saved events or screen size in place, then open the HUD, then move time and
 * read the widgets. Two clocks are involved: waiting runs engine frames, while AdvanceSeconds
 * moves the wall clock that stored end times and the click throttle use. A test about stored times
 * has to move both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/ColorUtility.h"
#include "engine/platform/Platform.h"
#include "events/AnimStartEvent.h"
#include "events/PropChangeEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "game/GameManager.h"
#include "platform/TimeUtility.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/SaveHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/framework/MenuTipManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/MenuEvent.h"
#include "ui/hud/MenuRedDot.h"
#include "ui/hud/UIMenuWindow.h"

using namespace Brenlow::UI;
using ::testing::IsEmpty;

namespace {

// The real HUD from its template over a loaded standard layout, opened as the game opens it.
class HudTest : public TestSupport::SimTest {
protected:
    // The whole start-up has to be over before a test opens the HUD; if the assertion fails, the
    // test body is not run.
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        // The game manager's whole start-up: it ticks the HUD once it is over.
        GameManager::I()->Initialize(TestSupport::StandardLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
    }
    // Screen size and safe area are static, so the values changed by the notch test are put back
    // here, even when a test stops at a failed assertion.
    void TearDown() override {
        kit.reset();
        Engine::Platform::SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
        Engine::Screen::SetResolution(1080, 1920);
        SimTest::TearDown();
    }
    // The kit is made here and not in SetUp, so a test can prepare what the HUD reads on opening.
    // Loading gets at most ten frames, then one more for the window to settle. Callers check the
    // result for null before using it.
    UIMenuWindow* OpenHud() {
        kit = std::make_unique<TestSupport::WindowKit>();
        UIOutManager::I()->ShowMenu();
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Step();
        return kit->manager().GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    }
    // The click throttle reads the wall clock: a second later every tap may open a window.
    bool Tap(const UIMenuWindow& hud, const std::string& path) {
        AdvanceSeconds(1);
        return kit->Tap(hud, path);
    }
    // Looks at the last request, whether or not that window is still open, and gives
    // WindowID_Invaild when nothing has been requested.
    WindowID LastRequest() const {
        const auto& asked = kit->manager().RequestedWindows();
        return asked.empty() ? WindowID::WindowID_Invaild : asked.back().id;
    }
    std::unique_ptr<TestSupport::WindowKit> kit;
};

TEST_F(HudTest, TopBarShowsTheBalancesInItsFormAndHidesFameUntilItsStep) {
    // The second number counts steps of a thousand: 12.345 with 1 is 12,345, and 1.5 with 2 is
    // 1,500,000, which the bar shortens to 1,500.0K.
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(12.345, 1), true);
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(1.5, 2), true);
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    TopInfo& bar = *hud->m_TopInfo;
    EXPECT_EQ(bar.m_GoldText->text(), "12,345");
    EXPECT_EQ(bar.m_DiamondText->text(), "1,500.0K");
    EXPECT_FALSE(bar.m_FameIcon->gameObject()->activeSelf());
    // Earning fame is not enough to bring its icon up; the tutorial step stored below is what
    // unlocks it.
    PropsHelper::AddFame(3, true);
    EXPECT_FALSE(bar.m_FameIcon->gameObject()->activeSelf());

    Engine::PlayerPrefs::SetInt("TutorialSaveKeyTul_8", 1);
    // The stored step is picked up by a refresh, and the 3 fame earned while the icon was hidden
    // are shown then.
    bar.RefreshShow(true);
    EXPECT_TRUE(bar.m_FameIcon->gameObject()->activeSelf());
    EXPECT_EQ(bar.m_FameText->text(), "3");
    kit->Wait(0.5f);
    kit->Screenshot("UIMenuWindow");
    EXPECT_THAT(kit->CheckLayout(*hud), IsEmpty());
}

// Gold earned between two checks shows as one tip; spending refreshes the counter and adds nothing.
TEST_F(HudTest, GoldGainsOfASecondShowAsOneTip) {
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    kit->Wait(1.2f);  // past the first check, with nothing earned
    for (int gain : {10, 20, 30}) PropsHelper::AddGoldNum(BigNum(gain));
    // Spending is not netted against the gains: 10 + 20 + 30 stays 60 and does not become 55.
    PropsHelper::RemoveGoldNum(BigNum(5));
    EXPECT_EQ(hud->PendingGoldTip().ToString(), "60");
    kit->Wait(1.1f);
    ASSERT_TRUE(hud->GoldTipShowing());
    EXPECT_EQ(hud->m_GoldAddTipText->text(), "+60");
    PropsHelper::AddGoldNum(BigNum(7));  // during the tip: shown by the next one
    kit->Wait(1.9f);
    // The sum starts again once a tip has taken it, hence +7 and not +67.
    EXPECT_EQ(hud->m_GoldAddTipText->text(), "+7");
}

TEST_F(HudTest, MenuButtonsOpenTheirWindowsOutsideTheTutorial) {
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const struct {
        const char* path;
        WindowID opens;
    } cases[] = {
        {"RightRoot/ShopBtn", WindowID::WindowID_Shop},
        {"TopRoot/TopInfo/Gold", WindowID::WindowID_Shop},
        {"TopRoot/TopInfo/Diamond", WindowID::WindowID_Shop},
        {"LeftRoot/TaskBtn", WindowID::WindowID_Task},
        {"RightRoot/SettingBtn", WindowID::WindowID_Setting},
        {"DownRoot/ExtensionBtn", WindowID::WindowID_Extension},
        {"LeftRoot/MineFieldBtn", WindowID::WindowID_NormalTip},
        {"RightRoot/TestBtn", WindowID::WindowID_Test},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // In the first row the last request is the HUD itself, which must stay open; from then on
        // it is the window opened by the row before.
        if (LastRequest() != WindowID::WindowID_Menu) kit->manager().CloseWindow(LastRequest());
        // Gives the closed window time to leave, so that it does not stand in the way of the next
        // tap.
        kit->Step(12);
        ASSERT_TRUE(Tap(*hud, c.path));
        EXPECT_EQ(LastRequest(), c.opens);
    }
    EXPECT_FALSE(hud->m_ManualBtn->gameObject()->activeSelf());  // level 1

    kit->manager().CloseWindow(LastRequest());
    kit->Step(12);
    const size_t asked = kit->manager().RequestedWindows().size();
    GameManager::I()->IsInTutorial = true;
    // The tap still lands on the button, so its result is true; what the tutorial stops is the
    // request, and the count shows that.
    EXPECT_TRUE(Tap(*hud, "RightRoot/ShopBtn"));
    EXPECT_EQ(kit->manager().RequestedWindows().size(), asked);
    GameManager::I()->IsInTutorial = false;
}

// Ready, a 60.5 s drain, a 5 min countdown from 05:00, ready again: each state read off the timers.
TEST_F(HudTest, SpeedUpRunsItsCycleOnTheStoredTimers) {
    // Both lengths are set as text in the config before the HUD opens: a boost of 60 seconds and a
    // cool-down of 5 minutes.
    config().GlobalValue[SpeedUpBtn::BoostSecondsId] = "60";
    config().GlobalValue[SpeedUpBtn::CoolDownMinutesId] = "5";
    Engine::PlayerPrefs::SetInt("TutorialSaveKeyTul_6", 1);
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    SpeedUpBtn& button = *hud->GetSpeedUpBtn();
    EXPECT_EQ(button.State(), SpeedUpBtn::SpeedUpState::Ready);
    EXPECT_TRUE(button.m_Ready->gameObject()->activeSelf());

    ASSERT_TRUE(Tap(*hud, "DownRoot/SpeedUp"));
    EXPECT_EQ(button.State(), SpeedUpBtn::SpeedUpState::SpeedUp);
    EXPECT_TRUE(SaveHelper::IsSpeedUp());
    EXPECT_NEAR(button.m_SpeedUpFillImg->fillAmount(), 1.0f, 0.01f);
    // The button cannot be pressed while the boost runs or a second tap would reach it; it comes
    // back once the state is Ready.
    EXPECT_FALSE(button.m_selfBtn->interactable());
    kit->Wait(30.0f);
    // The drain lasts 60.5 s, so after 30 s there are 30.5 s left and the bar stands at about
    // 0.504.
    EXPECT_NEAR(button.m_SpeedUpFillImg->fillAmount(), 30.5f / 60.5f, 0.02f);
    kit->Screenshot("UIMenuWindow_speeding");
    // 30 + 31 = 61 s, half a second past the end of the drain. The countdown may therefore already
    // show 04:59.
    kit->Wait(31.0f);
    ASSERT_EQ(button.State(), SpeedUpBtn::SpeedUpState::CoolDown);
    EXPECT_THAT(button.m_WaitText->text(), ::testing::AnyOf("05:00", "04:59"));
    kit->Wait(10.0f);
    EXPECT_THAT(button.m_WaitText->text(), ::testing::AnyOf("04:50", "04:49"));
    kit->Screenshot("UIMenuWindow_cooldown");
    AdvanceSeconds(300);  // the stored cool-down end is on the wall clock
    // Together with the 10 s waited above this makes 302 s of frames, just past the 5 min
    // countdown.
    kit->Wait(292.0f);
    EXPECT_EQ(button.State(), SpeedUpBtn::SpeedUpState::Ready);
    EXPECT_TRUE(button.m_selfBtn->interactable());
}

// Refreshed again while speeding (as the HUD, the tutorial and the skip dialog's close do), the bar keeps
// what is left and drains on, and the button shows the time left the whole while.
TEST_F(HudTest, SpeedUpBarKeepsItsFillAndShowsTheTimeLeftThroughRefreshes) {
    config().GlobalValue[SpeedUpBtn::BoostSecondsId] = "60";
    config().GlobalValue[SpeedUpBtn::CoolDownMinutesId] = "5";
    Engine::PlayerPrefs::SetInt("TutorialSaveKeyTul_6", 1);
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    SpeedUpBtn& button = *hud->GetSpeedUpBtn();
    ASSERT_TRUE(Tap(*hud, "DownRoot/SpeedUp"));
    ASSERT_NE(button.m_SpeedUpText.Get(), nullptr);
    EXPECT_TRUE(button.m_SpeedUpText->gameObject()->activeInHierarchy());
    EXPECT_THAT(button.m_SpeedUpText->text(), ::testing::AnyOf("01:00", "00:59"));
    EXPECT_FALSE(button.m_Icon->activeSelf()) << "the time left stands where the icon was";
    // Each round takes 15 s, so the three end at about 45 s and the 60 s boost is still running at
    // the last check.
    for (int refresh = 0; refresh < 3; ++refresh) {
        SCOPED_TRACE(refresh);
        kit->Wait(10.0f);
        button.RefreshShow(false);
        kit->Step();
        ASSERT_EQ(button.State(), SpeedUpBtn::SpeedUpState::SpeedUp);
        // The expected fill comes from the stored time left, not from the bar. With 50 s left it
        // is about 0.83, and 5 s later about 0.75; a refresh that filled the bar again would show
        // 1.
        const float left = static_cast<float>(SaveHelper::GetSpeedUpRemainingTime()) / 60.0f;
        EXPECT_NEAR(button.m_SpeedUpFillImg->fillAmount(), left, 0.03f) << "the bar shows what is left";
        kit->Wait(5.0f);
        EXPECT_NEAR(button.m_SpeedUpFillImg->fillAmount(), left - 5.0f / 60.0f, 0.03f) << "and drains on";
        const int seconds = SaveHelper::GetSpeedUpRemainingTime();
        // Pads seconds below ten, so 7 becomes 00:07. It is good for less than a minute, which
        // holds here because time has already passed.
        auto clock = [](int s) { return (s < 10 ? "00:0" : "00:") + std::to_string(s); };
        // One second more is allowed, as the label and the stored time need not change in the same
        // frame.
        EXPECT_THAT(button.m_SpeedUpText->text(), ::testing::AnyOf(clock(seconds), clock(seconds + 1)));
    }
    EXPECT_THAT(kit->CheckReading(*hud), IsEmpty());
    kit->Screenshot("UIMenuWindow_speeding_refreshed");
}

// On a phone with a notch the top bar sits below it, on the taller screen too.
TEST_F(HudTest, TopBarClearsTheNotch) {
    constexpr float notch = 110.0f;
    // Size and safe area are set before the HUD opens, so that the bar is placed with the notch
    // already known. The safe top is 2340 - 110 = 2230.
    Engine::Screen::SetResolution(1080, 2340);
    Engine::Platform::SetSafeArea({0.0f, 0.0f, 1080.0f, 2340.0f - notch});
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    kit->Wait(0.5f);
    EXPECT_FLOAT_EQ(hud->m_TopRoot->anchoredPosition().y, -notch);
    const Engine::Rect bar = TestSupport::WindowKit::ScreenRect(*hud->m_TopRoot->gameObject());
    // Measured on screen, where y grows upwards: the top edge of the bar may reach 2230, with one
    // pixel for rounding.
    EXPECT_LE(bar.yMax(), 2340.0f - notch + 1.0f);
    kit->Screenshot("UIMenuWindow_1080x2340_notch");
}

// Builds a record of an event that has already started. The end is an absolute timestamp in
// seconds, so the time left is worked out against the wall clock when it is read.
EventDetailInfo SavedEvent(const char* id, int randomID, UIEventType type, int64_t secondsLeft) {
    EventDetailInfo e;
    e.id = id;
    e.randomID = randomID;
    e.type = type;
    e.state = UIEventState::Start;
    e.endTime = TimeUtility::GetCurrentTimestamp() + secondsLeft;
    return e;
}

// A running overall event restored from the save shows at once with its time left, counts down, catches
// up after time in the background and hides at its end; bubble events never show here.
TEST_F(HudTest, EventButtonFollowsTheRunningOverallEvent) {
    // The bubble event is put first in the save, so a button that simply took the first running
    // event would show the wrong one.
    save().EventDetailInfo_Save()->push_back(SavedEvent("bubble", 2, UIEventType::thirsty, 50));
    save().EventDetailInfo_Save()->push_back(SavedEvent("sponsor", 1, UIEventType::richsponsor, 1000));
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    MenuEvent& button = *hud->gameObject()->GetComponentInChildren<MenuEvent>(true);
    ASSERT_TRUE(button.m_EventBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(button.m_SharkIcon->activeSelf());
    EXPECT_FALSE(button.m_PigIcon->activeSelf());
    EXPECT_FALSE(button.m_GrowIcon->activeSelf());
    // 1000 s are 16 minutes and 40 seconds.
    EXPECT_EQ(button.m_CountDownText->text(), "16:40");
    EXPECT_EQ(std::string(button.Info()->id), "sponsor");
    kit->Wait(5.0f);
    EXPECT_EQ(button.m_CountDownText->text(), "16:35");
    kit->Screenshot("UIMenuWindow_event");
    EXPECT_THAT(kit->CheckLayout(*hud), IsEmpty());

    runtime->SendApplicationFocus(false);
    // The wall clock moves while the application is out of focus and no frame runs, so the
    // countdown cannot have ticked through these 600 s. On return the time left comes from the
    // stored end again: 400 s, then 399 s after one tick, which is 06:39.
    AdvanceSeconds(600);
    runtime->SendApplicationFocus(true);
    kit->Wait(1.0f);
    EXPECT_EQ(button.m_CountDownText->text(), "06:39");  // 1000 s - 600 s away, and the tick

    auto end = std::make_shared<SpecialEventAnimContext>();
    end->state = UIEventState::Complete;
    end->eventType = UIEventType::richsponsor;
    end->id = "sponsor";
    // The end is announced by event alone; the saved record still says Start at this point, and
    // the button hides all the same.
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, end);
    EXPECT_FALSE(button.m_EventBtn->gameObject()->activeSelf());
    EXPECT_FALSE(button.Showed());

    // A kind the button has no icon for still shows it, empty, from the saved records.
    for (EventDetailInfo& e : *save().EventDetailInfo_Save())
        if (e.id == "sponsor") e.state = UIEventState::Complete;
    // The sponsor record was marked complete just before, so this one is the running event that
    // the refresh finds.
    save().EventDetailInfo_Save()->push_back(SavedEvent("odd", 1, UIEventType::rest, 90));
    button.RefreshShow();
    EXPECT_TRUE(button.m_EventBtn->gameObject()->activeSelf());
    EXPECT_FALSE(button.m_SharkIcon->activeSelf() || button.m_PigIcon->activeSelf() ||
                 button.m_GrowIcon->activeSelf());
}

// Tips show one at a time, 1.7 s each, in the order posted; a long text shrinks the font for good.
TEST_F(HudTest, RewardTipsQueueAndFit) {
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    MenuTipManager& tips = *hud->gameObject()->GetComponentInChildren<MenuTipManager>(true);
    MenuTipItem& item = *tips.item;
    // Noted before the first tip, as the size to compare with once a long text has shrunk the
    // font.
    const int fullSize = item.m_DesText->fontSize();
    MenuTipManager::AddTip("Orders:", "2.5K", std::string(MenuTipManager::GoldColor));
    MenuTipManager::AddTip("Completed orders of the whole afternoon shift:", "900", std::string("white"));
    MenuTipManager::AddTip("Bonus:", "7", std::string("not a colour"));
    kit->Step();
    ASSERT_TRUE(tips.ItemShowing());
    EXPECT_EQ(item.m_DesText->text(), "Orders:");
    EXPECT_EQ(item.m_CoinText->text(), "2.5K");
    Engine::Color gold;
    ASSERT_TRUE(Engine::ColorUtility::TryParseHtmlString(MenuTipManager::GoldColor, gold));
    EXPECT_EQ(item.m_Self->color(), gold);
    // The tip on screen has left the queue, so two of the three are still waiting.
    EXPECT_EQ(MenuTipManager::Tips().size(), 2u);
    kit->Wait(0.5f);
    kit->Screenshot("UIMenuWindow_tip");
    kit->Wait(1.1f);
    EXPECT_EQ(item.m_DesText->text(), "Orders:");  // 1.6 s: still the first
    // 0.5 + 1.1 + 0.2 = 1.8 s, past the 1.7 s a tip stays, so the second one is up.
    kit->Wait(0.2f);
    EXPECT_EQ(item.m_DesText->text(), "Completed orders of the whole afternoon shift:");
    EXPECT_LT(item.m_DesText->fontSize(), fullSize);
    EXPECT_LE(item.m_DesText->preferredWidth(), MenuTipItem::maxWidth);
    const int shrunk = item.m_DesText->fontSize();
    kit->Wait(1.8f);
    EXPECT_EQ(item.m_DesText->text(), "Bonus:");
    EXPECT_EQ(item.m_DesText->fontSize(), shrunk);
    // A colour name that cannot be parsed leaves the background fully transparent, while the text
    // of the tip is shown as usual.
    EXPECT_FLOAT_EQ(item.m_Self->color().a, 0.0f);
    kit->Wait(1.8f);
    EXPECT_FALSE(tips.ItemShowing());
    EXPECT_FALSE(item.gameObject()->activeSelf());
}

// A hint raised twice shows once; the task badge wiggles every 5.2 s; the order note stays hidden while
// an order is being made.
TEST_F(HudTest, RedDotsShowOnceAndHideToTheirRestingLook) {
    UIMenuWindow* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    MenuRedDot& dots = *hud->gameObject()->GetComponent<MenuRedDot>();
    Engine::Transform& task = *dots.m_Task->transform();
    RedDotEvent::Trigger(RedDotType::Task, true);
    RedDotEvent::Trigger(RedDotType::Task, true);
    EXPECT_TRUE(dots.m_TaskRedDot->gameObject()->activeSelf());
    EXPECT_TRUE(dots.IsShown(RedDotType::Task));
    kit->Wait(1.9f);
    EXPECT_FLOAT_EQ(task.localEulerAngles().z, 0.0f);  // still before the first rock
    // 2.1 s after the hint was raised the rock has begun; the 1.9 s before it were still.
    kit->Wait(0.2f);
    EXPECT_NE(task.localEulerAngles().z, 0.0f);
    // Brings the total to 6.2 s, one second into the second 5.2 s cycle and so before its first
    // rock.
    kit->Wait(5.2f - 2.1f + 1.0f);  // the next cycle's still second
    // Adding a full turn and taking the remainder makes 0 and 360 degrees count as the same
    // resting angle.
    EXPECT_NEAR(std::fmod(task.localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.01f);
    RedDotEvent::Trigger(RedDotType::Task, false);
    EXPECT_FALSE(dots.m_TaskRedDot->gameObject()->activeSelf());
    EXPECT_FALSE(dots.IsShown(RedDotType::Task));
    RedDotEvent::Trigger(RedDotType::Extension, false);  // hidden already: no change
    EXPECT_FALSE(dots.m_ExtensionRedDot->gameObject()->activeSelf());
    RedDotEvent::Trigger(RedDotType::Extension, true);
    EXPECT_TRUE(dots.m_ExtensionRedDot->gameObject()->activeSelf());
    RedDotEvent::Trigger(RedDotType::Order, true);
    EXPECT_TRUE(dots.m_MenuOrderTip->gameObject()->activeSelf());
    kit->Wait(0.5f);
    kit->Screenshot("UIMenuWindow_hints");
    EXPECT_THAT(kit->CheckLayout(*hud), IsEmpty());

    ProfitManager::I()->availableProductList = {101003};
    OrderInfo making;
    making.id = "order_1";
    // With a product available, the order being made is the one thing that hides the note: it goes
    // when the record is added and returns when it is erased. Init is called after either change
    // to have the save read again.
    save().MakingOrderInfo_Save()->insert_or_assign("order_1", making);
    dots.Init();
    EXPECT_FALSE(dots.m_MenuOrderTip->gameObject()->activeSelf());
    save().MakingOrderInfo_Save()->erase("order_1");
    dots.Init();
    EXPECT_TRUE(dots.m_MenuOrderTip->gameObject()->activeSelf());
}

}  // namespace
