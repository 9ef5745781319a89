/*
 * Drives the common tip dialog and the diamond dialog with taps, the back key and passing time,
 * and checks which of the caller's actions run and what is spent. The caller hands over a record
 * with a confirm and a close action, which the fixture counts in confirmed and closed. An action
 * runs after the pop-out, so the tests wait after the tap before they expect a count. Ref handles
 * tell whether a window is gone without touching the raw pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "sim/PropsHelper.h"
#include "support/DialogTestKit.h"
#include "ui/framework/UICommonTipWindow.h"
#include "ui/framework/UIDiamondUseWindow.h"

using namespace Brenlow::UI;

namespace {

class ConfirmDialogs : public TestSupport::DialogTest {
protected:
    // Builds a complete record whose actions count through this, so they must not run after the
    // fixture is gone. The texts are looked up on each call, in the language set at that time.
    std::shared_ptr<CommonTipWindowContextData> Tip(CommonTipStyle style) {
        auto tip = std::make_shared<CommonTipWindowContextData>();
        tip->commonTipStyle = style;
        tip->title = LangTextManager::GetText(LangTextKey::ui_GE_title_needgem);
        tip->content = LangTextManager::GetText(LangTextKey::ui_GE_text_insufficient_gem);
        tip->buttonText = LangTextManager::GetText(LangTextKey::ui_GE_name_buy);
        tip->confirmAction = [this] { ++confirmed; };
        tip->closeAction = [this] { ++closed; };
        return tip;
    }
    UICommonTipWindow* Open(std::shared_ptr<CommonTipWindowContextData> tip) {
        return kit->Open<UICommonTipWindow>(WindowID::WindowID_CommonTip, With(std::move(tip)));
    }
    // A path that is not found counts as off. The answer is the object's own switch, so it can be
    // true while a parent is off.
    static bool On(const UIWindowBase& w, const std::string& path) {
        Engine::Transform* t = w.transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    int confirmed = 0, closed = 0;
};

TEST_F(ConfirmDialogs, EachStyleSwitchesOnItsPanelAndButtonLook) {
    struct Case {
        int style;
        bool defaultPanel, convertPanel, defaultLook, diamondLook;
    };
    // Style 1 shares the default panel with style 0 but takes the diamond button look; style 2
    // keeps that look and changes the panel.
    const Case cases[] = {{0, true, false, true, false},
                          {1, true, false, false, true},
                          {2, false, true, false, true},
                          {7, false, false, false, false}};  // no such style: the title only
    for (const Case& c : cases) {
        auto tip = Tip(static_cast<CommonTipStyle>(c.style));
        UICommonTipWindow* w = Open(tip);
        ASSERT_NE(w, nullptr) << c.style;
        EXPECT_EQ(w->m_title->text(), "Not enough diamonds");
        EXPECT_EQ(On(*w, "Container/Default"), c.defaultPanel) << c.style;
        EXPECT_EQ(On(*w, "Container/Convert"), c.convertPanel) << c.style;
        EXPECT_EQ(On(*w, "Container/Confirm/Default"), c.defaultLook) << c.style;
        EXPECT_EQ(On(*w, "Container/Confirm/Diamond"), c.diamondLook) << c.style;
        // The two panels have text objects of their own, so the path depends on the style. Style 7
        // switches on neither and has no body to read.
        const char* body = c.convertPanel ? "Container/Convert/DesText" : "Container/Default/ContentText";
        if (c.defaultPanel || c.convertPanel) {
            auto* text = w->transform()->Find(body)->gameObject()->GetComponent<Engine::UI::Text>();
            EXPECT_EQ(text->text(), "Insufficient diamond") << c.style;
        }
        // Closing through the manager must run neither action, which the sum after the loop
        // checks. The two frames let the window go before the next case opens the same ID.
        kit->manager().CloseWindowDirectly(WindowID::WindowID_CommonTip);
        kit->Step(2);
    }
    EXPECT_EQ(confirmed + closed, 0);
}

// The caller's action runs once, after the 0.3 s pop-out, and the dialog is gone.
TEST_F(ConfirmDialogs, ConfirmRunsItsActionOnceAfterThePopOut) {
    UICommonTipWindow* w = Open(Tip(CommonTipStyle::Diamond));
    ASSERT_NE(w, nullptr);
    Engine::Ref<UICommonTipWindow> alive(w);
    // Lets the pop-in finish before the tap.
    Wait(0.4f);
    ASSERT_TRUE(Tap(*w, "Container/Confirm"));
    EXPECT_EQ(confirmed, 0);
    Wait(0.2f);
    EXPECT_EQ(confirmed, 0);  // still popping out
    // Moves the clock well past the 300 ms click throttle, so it is the pop-out that refuses the
    // next tap and not the throttle.
    Engine::WallClock::Advance(1000);
    w->CloseBtnOnClick();  // a tap during the pop-out swaps nothing
    // Together with the wait before it this makes 0.4 s, which is past the 0.3 s pop-out.
    Wait(0.2f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(closed, 0);
    kit->Step(2);
    EXPECT_FALSE(alive);
}

TEST_F(ConfirmDialogs, TheCloseButtonRunsTheCloseAction) {
    UICommonTipWindow* w = Open(Tip(CommonTipStyle::Default));
    ASSERT_NE(w, nullptr);
    Wait(0.4f);
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    Wait(0.4f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(confirmed, 0);
}

// The back key does nothing while the dialog pops in; afterwards it closes the dialog with neither action.
TEST_F(ConfirmDialogs, BackKeyWaitsForThePopInAndRunsNeitherAction) {
    ShowHud();
    UICommonTipWindow* w = Open(Tip(CommonTipStyle::Default));
    ASSERT_NE(w, nullptr);
    Engine::Ref<UICommonTipWindow> alive(w);
    Back();
    Wait(0.4f);
    // The handle is tested first, so isShown is not read from a window that is gone.
    EXPECT_TRUE(alive && alive->isShown);
    Back();
    Wait(0.4f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(confirmed + closed, 0);
}

// Two taps less than 300 ms apart: the second is refused by the click throttle.
TEST_F(ConfirmDialogs, ASecondTapWithinTheThrottleIsIgnored) {
    UICommonTipWindow* w = Open(Tip(CommonTipStyle::Default));
    ASSERT_NE(w, nullptr);
    Wait(0.4f);
    w->ConfirmBtnOnClick();
    // The clock is moved by hand to put the second call 120 ms after the first, inside the 300 ms
    // throttle.
    Engine::WallClock::Advance(120);
    w->CloseBtnOnClick();
    Wait(0.4f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(ConfirmDialogs, ARecordOfAnotherWindowFillsNothing) {
    // The plain base record holds none of the tip's data, so the window opens but leaves its
    // panels and button looks off.
    auto* w = kit->Open<UICommonTipWindow>(WindowID::WindowID_CommonTip,
                                           With(std::make_shared<BaseWindowContextData>()));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(On(*w, "Container/Default"));
    EXPECT_FALSE(On(*w, "Container/Confirm/Default"));
    Wait(0.4f);
    w->ConfirmBtnOnClick();  // closes without an action to run
    Wait(0.4f);
    EXPECT_EQ(confirmed + closed, 0);
}

TEST_F(ConfirmDialogs, DiamondDialogSpendsOnlyWhatTheBalanceCovers) {
    struct Case {
        int balance;
        bool spent;
    };
    // The price is 50. A balance of 49 is one short and must stay untouched, while 50 is just
    // enough and leaves 0.
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(c.balance), true);
        // Reset for each case, whereas closed runs on through both and must still be 0 at the end.
        confirmed = 0;
        auto record = std::make_shared<DiamondUseWindowContextData>(
            BigNum(50), [this] { ++confirmed; }, [this] { ++closed; });
        auto* w = kit->Open<UIDiamondUseWindow>(WindowID::WindowID_DiamondUse, With(record));
        ASSERT_NE(w, nullptr);
        Engine::Ref<UIDiamondUseWindow> alive(w);
        EXPECT_EQ(w->m_ConfirmText->text(), "50");
        // It says what the diamonds buy: the order moved to the front, its one use.
        EXPECT_THAT(kit->Texts(*w),
                    ::testing::Contains(LangTextManager::GetText(LangTextKey::ui_reception_desc_prior)));
        Wait(0.4f);
        ASSERT_TRUE(Tap(*w, "Container/Confirm"));
        Wait(0.4f);
        EXPECT_EQ(PropsHelper::GetDiamondNum().ToString(), c.spent ? "0" : "49") << c.balance;
        EXPECT_EQ(confirmed, c.spent ? 1 : 0) << c.balance;
        // A refused purchase keeps the dialog open, so the player can still close it; a paid one
        // closes it.
        EXPECT_EQ(static_cast<bool>(alive), !c.spent) << c.balance;
        // The refused dialog is still there and must be closed here, or the next case would not
        // start with a new window.
        if (alive) {
            kit->manager().CloseWindowDirectly(WindowID::WindowID_DiamondUse);
            kit->Step(2);
        }
    }
    EXPECT_EQ(closed, 0);
}

// When the action the diamonds buy spends them (the record's spend), the dialog takes none itself: a
// refusal keeps it open, an acceptance closes it and runs the confirm.
TEST_F(ConfirmDialogs, ADiamondDialogWithItsActionLeavesTheChargeToIt) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        // 80 covers the price of 50, so a charge made by the dialog itself would show as a balance
        // of 30.
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(80), true);
        confirmed = 0;
        int spent = 0;
        auto record = std::make_shared<DiamondUseWindowContextData>(
            BigNum(50), [this] { ++confirmed; }, [this] { ++closed; });
        // The answer decides the outcome: false keeps the dialog open and true closes it. The
        // reference to spent is good for this turn of the loop, which ends with the window gone.
        record->spend = [&spent, accepted] {
            ++spent;
            return accepted;
        };
        auto* w = kit->Open<UIDiamondUseWindow>(WindowID::WindowID_DiamondUse, With(record));
        ASSERT_NE(w, nullptr);
        Engine::Ref<UIDiamondUseWindow> alive(w);
        Wait(0.4f);
        ASSERT_TRUE(Tap(*w, "Container/Confirm"));
        Wait(0.4f);
        // One tap asks once, whatever the answer was.
        EXPECT_EQ(spent, 1);
        EXPECT_EQ(PropsHelper::GetDiamondNum().ToString(), "80");
        EXPECT_EQ(confirmed, accepted ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(alive), !accepted);
        if (alive) {
            kit->manager().CloseWindowDirectly(WindowID::WindowID_DiamondUse);
            kit->Step(2);
        }
    }
    EXPECT_EQ(closed, 0);
}

TEST_F(ConfirmDialogs, LayoutInEveryLanguage) {
    struct Shot {
        const char* name;
        CommonTipStyle style;
    };
    for (const Shot s : {Shot{"UICommonTipWindow_Default", CommonTipStyle::Default},
                         Shot{"UICommonTipWindow_Diamond", CommonTipStyle::Diamond},
                         Shot{"UICommonTipWindow_Convert", CommonTipStyle::Convert}}) {
        // The dialog is opened inside the lambda so that its texts are looked up at each opening
        // and follow the language then in use.
        CheckEveryLanguage(s.name, WindowID::WindowID_CommonTip, [&]() -> UIWindowBase* {
            auto tip = Tip(s.style);
            // The default style keeps the texts from Tip; the other two get their own title,
            // content and button text, so the layout is checked with what those styles show.
            if (s.style == CommonTipStyle::Diamond) {
                tip->title = LangTextManager::GetText(LangTextKey::ui_GE_title_needcash);
                tip->content =
                    StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_text_needcoin), "120");
                tip->buttonText = "120";
            } else if (s.style == CommonTipStyle::Convert) {
                tip->title = LangTextManager::GetText(LangTextKey::ui_GE_text_exchange_cash);
                tip->content = "+ 1.5K";
                tip->buttonText = "50";
            }
            return Open(tip);
        });
    }
    CheckEveryLanguage("UIDiamondUseWindow", WindowID::WindowID_DiamondUse, [&]() -> UIWindowBase* {
        // No actions are given, as this check is about layout.
        auto record = std::make_shared<DiamondUseWindowContextData>(BigNum(250), nullptr, nullptr);
        return kit->Open<UIDiamondUseWindow>(WindowID::WindowID_DiamondUse, With(record));
    });
}

}  // namespace
