/*
 * Runs the offline earnings, video skip, order wait and skip build popups inside a fully started
 * game and checks their texts, layout and effect on the save. A window test usually prepares saved
 * state first, opens the popup with a context record, taps buttons by path and then reads gold,
 * diamonds, orders or a machine's state back. Deadlines are absolute timestamps, so they are
 * stored before the window opens and count down as Tap and Wait move the wall clock. The cases
 * inside one test share a single running game, so each must undo or allow for what the one before
 * left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/window/OfflineWindowContextData.h"
#include "platform/MessageManager.h"
#include "platform/ProductBean.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/CurrencyDefine.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"
#include "sim/SaveHelper.h"
#include "support/Diamonds.h"
#include "support/StandardLayout.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/meta/SkipBuildWindowContextData.h"
#include "ui/meta/UIADSkipWindow.h"
#include "ui/meta/UIOfflineRevenueWindow.h"
#include "ui/meta/UISkipBuildWindow.h"
#include "ui/meta/UISkipOrderWaitWindow.h"

namespace {

using namespace Brenlow::UI;
using MetaTest::GameWindowFixture;
using TestSupport::DiamondsHeld;
using TestSupport::SetDiamondsHeld;
using P = PropsHelper;

// Wraps a context record in the data the window loader takes. Passing a named record copies the
// shared pointer, so the caller and the window's data hold the same object.
ShowWindowData With(std::shared_ptr<BaseWindowContextData> record) {
    ShowWindowData data;
    data.contextData = std::move(record);
    return data;
}

// Adds openers that wait half a second for the popup to settle, and access to one peeling machine
// in the save. The openers return whatever the loader gave, null included, so each caller asserts
// the pointer before using it.
class PopupWindowsTest : public GameWindowFixture {
protected:
    UIOfflineRevenueWindow* OpenOffline(int64_t seconds) {
        auto record = std::make_shared<OfflineWindowContextData>();
        record->offlineTime = seconds;
        auto* w = kit->Open<UIOfflineRevenueWindow>(WindowID::WindowID_Offline, With(record));
        Wait(0.5f);
        return w;
    }
    // The type selects what is skipped: 1 the speed-up cool-down, 2 a build, 3 the order wait.
    // Only type 2 is opened with an area and its ID here; the defaults serve the other two.
    UIADSkipWindow* OpenSkip(int type, AreaType area = AreaType::Invaild, const std::string& areaID = "",
                             std::function<void()> closeAction = nullptr) {
        auto record = std::make_shared<ADSKipWindowContextData>();
        record->type = type;
        record->areaType = area;
        record->areaID = areaID;
        record->closeAction = std::move(closeAction);
        auto* w = kit->Open<UIADSkipWindow>(WindowID::WindowID_ADSkip, With(record));
        Wait(0.5f);  // popped in
        return w;
    }
    // A peeling machine of the standard layout under construction for `seconds` more.
    void BuildPeeling(int64_t seconds) {
        // ASSERT_NE works here because the helper returns void. On failure it leaves this helper
        // only, and the calling test carries on.
        PeelingDetailInfo* m = save().PeelingInfo_Save()->TryGet(TestSupport::StandardLayout::Peeling2);
        ASSERT_NE(m, nullptr);
        m->state = UIBuildingState::Build;
        // The save holds the moment the build ends, not the time left: 3'700 seconds from now
        // reads 61:40 in the window.
        m->buildOverTime = TimeUtility::GetCurrentTimestamp() + seconds;
        m->skinID = 2;
    }
    // Looks the machine up afresh at each call, so it sees what the window wrote. The machine has
    // to exist in the save.
    UIBuildingState PeelingState() {
        return save().PeelingInfo_Save()->TryGet(TestSupport::StandardLayout::Peeling2)->state;
    }
};

TEST_F(PopupWindowsTest, OfflineEarningsCountMinutesToTheCapAndShowTheTimeAway) {
    UIOfflineRevenueWindow* w = OpenOffline(19'800);
    ASSERT_NE(w, nullptr);
    // 19'800 seconds away are 330 minutes, but without the manager the cap is 2 hours, so 120
    // minutes are paid.
    const BigNum coin = P::GetRevenuePerMinute() * 120 * config().GetGlobalFloat(18);
    EXPECT_EQ(w->payout().coin(), coin);
    EXPECT_EQ(w->m_DesText->text(), "Offline Time: 5h30m (Max Cumulative: <color=red>2</color>hrs)");
    EXPECT_EQ(w->m_CoinText->text(), "+" + coin.ToString());
    EXPECT_TRUE(w->m_Manager->activeSelf());
    EXPECT_FALSE(GameManager::I()->EscapeValid);  // the player leaves by a button only
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIOfflineRevenueWindow");
}

TEST_F(PopupWindowsTest, OfflineEarningsArePaidOnceByTheFirstChoiceOrByAHideAtOnce) {
    // The price comes from the config, so the diamond cases below hold whatever it is set to, as
    // long as it is above zero.
    const int price = config().GetGlobalInt(16);
    const struct {
        const char* name;
        std::vector<std::string> taps;  // the second and later during the quit animation
        int diamonds;
        int factor;
        int diamondsAfter;
        bool direct;
    } cases[] = {
        {"collect", {"Container/Buttons/CloseBtn", "Container/Buttons/ADBtn"}, 0, 1, 0, false},
        {"video, then collect", {"Container/Buttons/ADBtn", "Container/Buttons/CloseBtn"}, 0, 2, 0, false},
        {"diamonds twice",
         {"Container/Buttons/DiamondBtn", "Container/Buttons/DiamondBtn"},
         price * 2,
         3,
         price,
         false},
        {"too few diamonds, then collect",
         {"Container/Buttons/DiamondBtn", "Container/Buttons/CloseBtn"},
         price - 1,
         1,
         price - 1,
         false},
        {"hidden at once", {}, 0, 1, 0, true},
        {"video, then hidden at once", {"Container/Buttons/ADBtn"}, 0, 2, 0, true},
    };
    // Gold carries over from case to case, so it is compared with a reading taken in the same
    // case. Diamonds are set outright each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDiamondsHeld(c.diamonds);
        UIOfflineRevenueWindow* w = OpenOffline(19'800);
        ASSERT_NE(w, nullptr);
        // The payout before any tap is the single amount; the factor then gives what the choice is
        // worth: 1 for collecting, 2 for a video, 3 for diamonds.
        const BigNum coin = w->payout().coin();
        const BigNum gold = P::GetGoldNum();
        for (const std::string& path : c.taps) {
            // The result of the tap is not asserted, since a second tap may meet a window that is
            // already leaving. What counts is that it changes neither gold nor diamonds. With
            // twice the price in hand, a second charge would leave 0 instead of one price.
            Tap(*w, path);
            kit->Step(2);
        }
        // This path skips the buttons: with no choice made the single amount is still paid, and
        // after a video the doubled amount must not be paid again.
        if (c.direct) kit->manager().CloseWindowDirectly(WindowID::WindowID_Offline);
        Wait(0.6f);
        EXPECT_FALSE(Shown(WindowID::WindowID_Offline));
        EXPECT_EQ(P::GetGoldNum(), gold + coin * c.factor);
        EXPECT_EQ(DiamondsHeld(), c.diamondsAfter);
    }
}

TEST_F(PopupWindowsTest, TheOfflineManagerBoughtInTheWindowRaisesTheCapAndTheWindowStays) {
    UIOfflineRevenueWindow* w = OpenOffline(19'800);
    ASSERT_NE(w, nullptr);
    // Measured before the purchase, because buying hides the manager's offer and shortens the
    // container by its height.
    const float tall = w->m_Container->sizeDelta().y;
    ASSERT_TRUE(Tap(*w, "Container/Manager/BuyBtn"));  // the desktop's store grants at once
    EXPECT_TRUE(P::HasGlobalManager(P::MID_OffLine));
    EXPECT_FALSE(w->m_Manager->activeSelf());
    EXPECT_FLOAT_EQ(w->m_Container->sizeDelta().y, tall - UIOfflineRevenueWindow::OfferHeight);
    // The new cap is 600 minutes, above the 330 spent away, so the whole absence is now paid
    // instead of 120 minutes.
    EXPECT_EQ(w->payout().coin(), P::GetRevenuePerMinute() * 330 * config().GetGlobalFloat(18));
    EXPECT_EQ(w->m_DesText->text(), "Offline Time: 5h30m (Max Cumulative: <color=red>10</color>hrs)");
    EXPECT_TRUE(Shown(WindowID::WindowID_Offline));
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIOfflineRevenueWindow_Manager");
}

// The offline manager's purchase is granted once by the store's one door, whether the offline window is
// open or not: no second grant (one show request on the map) with the window listening, none lost
// without it; an open window then shows the manager's cap.
TEST_F(PopupWindowsTest, TheOfflineManagerIsGrantedOnceWhetherTheOfflineWindowIsOpenOrNot) {
    using Brenlow::NativeBridge::MessageManager;
    using Brenlow::NativeBridge::ProductBean;
    using Brenlow::NativeBridge::ProductType;
    const ProductBean bought({ProductBean::ProductInfo(CurrencyDefine::Inapp_Offline, "999")});
    const struct {
        const char* what;
        bool windowOpen;
        std::function<void()> answer;
    } cases[] = {
        {"bought in the window, the window open", true,
         [&] { MessageManager::OnProductBuySuccessCallback(ProductType::SUB, bought); }},
        {"bought in the window, the window gone", false,
         [&] { MessageManager::OnProductBuySuccessCallback(ProductType::SUB, bought); }},
        {"bought in the shop, the offline window open", true,
         [&] { MessageManager::OnProductBuySuccessCallback(ProductType::INAPP, bought); }},
        {"found in the history, the window open", true,
         [&] { MessageManager::OnBuyHistoryCallback(ProductType::INAPP, bought); }},
        {"found in the history, no window", false,
         [&] { MessageManager::OnBuyHistoryCallback(ProductType::INAPP, bought); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager granted in the previous case would stay owned; deleting its key makes every
        // case start without it.
        Engine::PlayerPrefs::DeleteKey(P::Manager_SaveKey + std::to_string(P::MID_OffLine));
        UIOfflineRevenueWindow* w = c.windowOpen ? OpenOffline(19'800) : nullptr;
        ASSERT_EQ(w != nullptr, c.windowOpen);
        // Created inside the loop and before the first answer, so the count covers this case alone
        // and includes its first grant.
        TestSupport::Heard<AnimStartEvent> requests;
        c.answer();
        c.answer();  // the store answers again
        kit->Step(2);
        EXPECT_TRUE(P::HasGlobalManager(P::MID_OffLine));
        // Two answers arrived, yet one request is expected: the repeat must not grant or announce
        // the manager again.
        EXPECT_EQ(TestSupport::Published<ManagerAnimContext>(requests).size(), 1u);
        if (w) {
            EXPECT_EQ(w->quote().capMinutes, 600);
            EXPECT_EQ(w->m_DesText->text(), "Offline Time: 5h30m (Max Cumulative: <color=red>10</color>hrs)");
            EXPECT_FALSE(w->m_Manager->activeSelf());
            // Closed here so that a following case marked as having no window really runs without
            // one.
            kit->manager().CloseWindowDirectly(WindowID::WindowID_Offline);
            Wait(0.5f);
        }
    }
}

// Neither format rolls minutes over into hours: 3'725 seconds are 62 minutes and 5 seconds, shown
// as 62:05. They differ only below ten minutes, where the first pads the minutes with a zero.
TEST_F(PopupWindowsTest, SkipCountdownsReadMinutesAndSeconds) {
    const struct {
        int64_t seconds;
        const char* skip;   // the skip-by-video window: at least two digits of minutes
        const char* order;  // the order wait: as many digits as needed
    } cases[] = {{125, "02:05", "2:05"},
                 {3'700, "61:40", "61:40"},
                 {95, "01:35", "1:35"},
                 {3'725, "62:05", "62:05"},
                 {0, "00:00", "0:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIADSkipWindow::CountDownText(c.seconds), c.skip);
        EXPECT_EQ(UISkipOrderWaitWindow::CountDownText(static_cast<int>(c.seconds)), c.order);
    }
}

TEST_F(PopupWindowsTest, TheSpeedUpCoolDownTicksAndAVideoMakesTheButtonReady) {
    // The window gets no time in its record for this type; it reads this saved moment, so it must
    // be stored before opening. 125 seconds give 02:05.
    TimeUtility::SaveTimestamp(SaveHelper::Speed_Up_Prepare_SaveKey,
                               TimeUtility::GetCurrentTimestamp() + 125);
    // The close action refers to this local, so the window has to be closed before the test
    // returns. The count also shows that the action ran exactly once.
    int closed = 0;
    UIADSkipWindow* w = OpenSkip(1, AreaType::Invaild, "", [&closed] { ++closed; });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_CountDownText->text(), "02:05");
    // With the half second spent in OpenSkip this makes about 1.55 seconds, so one whole second
    // has gone: 124 left, 02:04.
    Wait(1.05f);
    EXPECT_EQ(w->m_CountDownText->text(), "02:04");
    EXPECT_TRUE(w->m_ADBtn->gameObject()->activeSelf());
    EXPECT_FALSE(w->m_FreeBtn->gameObject()->activeSelf());
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIADSkipWindow");
    ASSERT_TRUE(Tap(*w, "Container/ADBtn"));
    Wait(0.5f);
    EXPECT_FALSE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_FALSE(Shown(WindowID::WindowID_ADSkip));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupWindowsTest, AVideoFinishesAMachineUnderConstruction) {
    BuildPeeling(3'700);
    UIADSkipWindow* w = OpenSkip(2, AreaType::Peeling, TestSupport::StandardLayout::Peeling2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_CountDownText->text(), "61:40");
    ASSERT_TRUE(Tap(*w, "Container/ADBtn"));
    Wait(0.5f);
    EXPECT_EQ(PeelingState(), UIBuildingState::Unlock);
    EXPECT_FALSE(Shown(WindowID::WindowID_ADSkip));
}

TEST_F(PopupWindowsTest, DuringATutorialOnlyTheFreeButtonShowsAndItFinishesTheBuild) {
    BuildPeeling(600);
    // Set before the window opens, so that it comes up in its tutorial form with the video and
    // close buttons hidden.
    GameManager::I()->IsInTutorial = true;
    UIADSkipWindow* w = OpenSkip(2, AreaType::Peeling, TestSupport::StandardLayout::Peeling2);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_ADBtn->gameObject()->activeSelf());
    EXPECT_FALSE(w->m_CloseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(w->m_FreeBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(w->m_Container->sizeDelta().y, 680.0f - UIADSkipWindow::TutorialShrink);
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIADSkipWindow_Tutorial");
    ASSERT_TRUE(Tap(*w, "Container/FreeBtn"));
    Wait(0.5f);
    EXPECT_EQ(PeelingState(), UIBuildingState::Unlock);
    EXPECT_FALSE(Shown(WindowID::WindowID_ADSkip));
    // The flag sits on the shared game manager and the fixture's TearDown does not name it, so the
    // test puts it back itself.
    GameManager::I()->IsInTutorial = false;
}

TEST_F(PopupWindowsTest, TheOrderWaitSkipClosesItselfTwoSecondsAfterOpening) {
    UIADSkipWindow* w = OpenSkip(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_CountDownText->text(), "00:01");
    Wait(1.05f);
    EXPECT_EQ(w->m_CountDownText->text(), "00:00");
    EXPECT_TRUE(Shown(WindowID::WindowID_ADSkip));
    Wait(1.5f);
    EXPECT_FALSE(Shown(WindowID::WindowID_ADSkip));
}

TEST_F(PopupWindowsTest, TheOrderWaitWindowCountsByTheClockAndAVideoBringsTheOrderNow) {
    // The record carries just the close action; the countdown comes from this saved time, so it is
    // written first.
    OrderHelper::SetNextOrderCreateTime(UISkipOrderWaitWindow::NextOrderKey,
                                        TimeUtility::GetCurrentTimestamp() + 95);
    auto record = std::make_shared<SkipOrderWaitWindowContextData>();
    int closed = 0;
    record->closeAction = [&closed] { ++closed; };
    auto* w = kit->Open<UISkipOrderWaitWindow>(WindowID::WindowID_SkipOrderWait, With(record));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_CountDownText->text(), "1:35");
    // The redraw a second after the clock has moved on reads one second less.
    Wait(2.05f);
    // The text trails the clock: two seconds have passed but one is taken off, 95 to 94, which
    // reads 1:34.
    EXPECT_EQ(w->m_CountDownText->text(), "1:34");
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UISkipOrderWaitWindow");
    // Counted right before the tap, so that an order arriving during the earlier frames is not
    // mistaken for the one the video brings.
    const size_t waiting = save().WaitingOrderInfo_Save()->size();
    ASSERT_TRUE(Tap(*w, "Container/ADBtn"));
    Wait(0.5f);
    EXPECT_EQ(save().WaitingOrderInfo_Save()->size(), waiting + 1);  // the customer came at once
    EXPECT_FALSE(Shown(WindowID::WindowID_SkipOrderWait));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupWindowsTest, TheSkipBuildWindowShowsTheMachineAndAVideoFinishesIt) {
    BuildPeeling(600);
    auto area = std::make_shared<BaseAreaContextData>(TestSupport::StandardLayout::Peeling2);
    auto* w = kit->Open<UISkipBuildWindow>(
        WindowID::WindowID_SkipBuildWindow,
        With(std::make_shared<SkipBuildWindowContextData>(area, AreaType::Peeling)));
    ASSERT_NE(w, nullptr);
    Wait(0.5f);
    // Asserted rather than expected, because the next line reads the sprite's name and needs one
    // to be there.
    ASSERT_TRUE(w->m_BuildingIcon->sprite());
    EXPECT_EQ(w->m_BuildingIcon->sprite()->name(), "bu_bpj_lv2_ui");
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UISkipBuildWindow");
    ASSERT_TRUE(Tap(*w, "Container/ADBtn"));
    Wait(0.5f);
    EXPECT_EQ(PeelingState(), UIBuildingState::Unlock);
    EXPECT_FALSE(Shown(WindowID::WindowID_SkipBuildWindow));
}

}  // namespace
