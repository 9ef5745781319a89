/*
 * Drives the manager window through the window kit and checks what it shows against the saved
 * manager, the props and the config tables. A test first sets what the player holds, then opens
 * the window on one manager, taps buttons by their screen position and reads the texts, the active
 * flags and the sprites back. Purchases are checked on both sides: the window's rows and the stock
 * that ManagerHelper and PropsHelper report. Some tests edit a config row or the manager's level,
 * and do so before opening the window that has to show it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaGameFixture.h"
#include "config/ManagerConfig.h"
#include "config/ManagerSkinConfig.h"
#include "engine/ui/RectTransform.h"
#include "events/window/CommonTipWindowContextData.h"
#include "media/SpriteManager.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"
#include "ui/meta/ManagerDesWindowContextData.h"
#include "ui/meta/ManagerEffect.h"
#include "ui/meta/ManagerSkinItem.h"
#include "ui/meta/UIManagerWindow.h"

namespace {

using namespace Brenlow::UI;
using P = PropsHelper;

constexpr int kLogging =
    510001;  // three bonuses: cash, speed, workers; skins 520001 (gold), 520002 (tickets)

// Gives each test an owned manager at its first level, so a window can open on it without a gacha
// or a purchase first. The helpers split the work: one sets the stock, one opens and waits, and
// the others find rows, records and buttons.
class ManagerWindowTest : public MetaTest::MetaGameTest {
protected:
    void SetUp() override {
        MetaGameTest::SetUp();
        ManagerHelper::AddManager(kLogging, false);
        ASSERT_TRUE(ManagerHelper::HasManager(kLogging));
    }
    // The amounts replace what was held rather than adding to it. The price table relies on this:
    // it holds 5 cards in one case and 4 in the next, and expects "4/5", not "9/5".
    static void Hold(int tickets, int cards) {
        ManagerHelper::ChangeManagerTicketNum(tickets, true);
        P::ChangeProp(kLogging, cards, true);
    }
    UIManagerWindow* OpenManager(int id = kLogging) {
        auto record = std::make_shared<ManagerWindowContextData>();
        record->ID = id;
        record->areaID = "managerArea_01";
        UIManagerWindow* w = Open<UIManagerWindow>(WindowID::WindowID_Manager, record);
        // The skin rows take a few frames to appear, and the panel then has to finish its slide.
        // Without both waits SkinRow could find nothing, and a tap aimed at a button's place on
        // screen could miss.
        kit->Step(3);  // the skin rows' template
        kit->Wait(UIManagerWindow::SlideSeconds + 0.1f);
        return w;
    }
    // A null component counts as inactive. Only the object's own flag is read, so a hidden parent
    // does not make this false.
    static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    template <class T>
    const T* LastRecord(WindowID id) const {
        // Looks at the latest request alone, so call it right after the tap that should have asked
        // for the window. Null means there was no request, another window, no data or a record of
        // another type. The pointer does not own the record.
        const auto& asked = kit->manager().RequestedWindows();
        if (asked.empty() || asked.back().id != id || !asked.back().data) return nullptr;
        return dynamic_cast<const T*>(asked.back().data->contextData.get());
    }
    ManagerSkinItem* SkinRow(const UIManagerWindow& w, int skinID) const {
        // Rows are matched by skin id, so the tests do not depend on their order. The result is
        // null when the manager has no row for that skin.
        for (const auto& row : w.SkinRows())
            if (row && row->SkinID() == skinID) return row.Get();
        return nullptr;
    }
    void TapButton(const Engine::Component& button) {
        AdvanceSeconds(1);
        // The tap lands on the middle of the button's screen rectangle and goes through normal
        // input, so a dimmed button refuses it as it would for a player.
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*button.gameObject());
        kit->Tap(Engine::Vector2{r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(ManagerWindowTest, TheLevelUpIsPricedInTicketsThenCardsAndTheTipNamesTheFirstShortfall) {
    // The price of level 2 is 1 ticket and 5 cards. With both short the tip speaks of tokens,
    // which fixes the order: tickets are looked at first, and cards are named only once the ticket
    // is there.
    const struct {
        const char* name;
        int tickets, cards;
        bool payable;
        const char* tip;
    } cases[] = {
        {"neither", 0, 0, false, "Not enough tokens!"},
        {"cards but no ticket", 0, 5, false, "Not enough tokens!"},
        {"a ticket, cards short", 1, 4, false, "Not enough cards!"},
        {"both", 1, 5, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.tickets, c.cards);
        UIManagerWindow* w = OpenManager();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_LvUpBtn->interactable(), c.payable);
        // The two buttons swap places: when the price is not covered, a second button shows that
        // still takes a tap and explains the shortfall.
        EXPECT_EQ(Active(w->m_UnLvUpBtn.Get()), !c.payable);
        EXPECT_FALSE(Active(w->m_MaxLevelBtn.Get()));
        EXPECT_EQ(w->m_LvUpBtnText->text(), "1");
        EXPECT_EQ(w->m_CardProgressText->text(), std::to_string(c.cards) + "/5");
        EXPECT_EQ(w->ShortfallText(), c.tip);
        if (!c.payable) {
            TapButton(*w->m_UnLvUpBtn);
            const auto* tip = LastRecord<CommonTipWindowContextData>(WindowID::WindowID_CommonTip);
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->content, c.tip);
            EXPECT_EQ(tip->buttonText, "Go get some");
            EXPECT_TRUE(tip->title.empty());
            // The tip's action is run directly instead of through the tip window's own button; it
            // has to lead to the shop.
            tip->confirmAction();
            EXPECT_EQ(kit->manager().RequestedWindows().back().id, WindowID::WindowID_Shop);
            kit->Step(15);  // the shop loads before it can be closed
            kit->manager().CloseWindow(WindowID::WindowID_Shop);
            kit->manager().CloseWindow(WindowID::WindowID_CommonTip);
            kit->Step(15);
        }
        // Each case needs a fresh window, so this one gets time to slide out before the next
        // opens.
        kit->manager().CloseWindow(WindowID::WindowID_Manager);
        kit->Wait(0.5f);
    }
}

TEST_F(ManagerWindowTest, ALevelUpPaysAndRedrawsTheBonusesAndCardsArrivingElsewhereEnableIt) {
    Hold(1, 4);
    UIManagerWindow* w = OpenManager();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_TitleText->text(), "LV1·Logging Manager Adam");
    ASSERT_GE(w->m_EffectList.size(), 3u);
    // These references are kept across the level-up below, so the same row objects must be redrawn
    // in place; rows built anew would leave stale texts here.
    ManagerEffect& cash = *w->m_EffectList[0];
    ManagerEffect& speed = *w->m_EffectList[1];
    ManagerEffect& workers = *w->m_EffectList[2];
    EXPECT_EQ(cash.m_CurrentValue->text(), "+10%");
    EXPECT_EQ(cash.m_NextValue->text(), "+15%");
    EXPECT_EQ(speed.m_CurrentValue->text(), "+5%");
    EXPECT_EQ(workers.m_CurrentValue->text(), "+1");
    EXPECT_FALSE(Active(workers.m_NextValue.Get()));  // 1 now and at the next level
    EXPECT_EQ(cash.m_LeftTitleText->text(), "Logging profit: ");

    ManagerHelper::ChangeManagerFragment(kLogging, 1);  // a card from a box, with the window open
    // No frame is stepped between the new card and these checks: 4 + 1 = 5 covers the price, and
    // the window has to redraw within the call that adds the card.
    EXPECT_TRUE(w->m_LvUpBtn->interactable());
    EXPECT_FALSE(Active(w->m_UnLvUpBtn.Get()));
    EXPECT_EQ(w->m_CardProgressText->text(), "5/5");
    EXPECT_TRUE(Active(w->m_CardValueMaxCover.Get()));

    TapButton(*w->m_LvUpBtn);
    // Ticket 1 - 1 = 0 and cards 5 - 5 = 0. The bonus that stood as the next value, +15%, becomes
    // the current one, and the card bar now counts towards 10.
    EXPECT_EQ(ManagerHelper::GetManager(kLogging)->Level, 2);
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 0);
    EXPECT_EQ(ManagerHelper::GetManagerFragment(kLogging), 0);
    EXPECT_EQ(w->m_TitleText->text(), "LV2·Logging Manager Adam");
    EXPECT_EQ(cash.m_CurrentValue->text(), "+15%");
    EXPECT_EQ(cash.m_NextValue->text(), "+20%");
    EXPECT_FALSE(w->m_LvUpBtn->interactable());  // the level-3 price is not held
    EXPECT_EQ(w->m_CardProgressText->text(), "0/10");
}

TEST_F(ManagerWindowTest, AtTheTopLevelTheMarkerShowsAndTheNextValuesHide) {
    // The level is written straight into the saved record, before the window opens and reads it.
    ManagerHelper::GetManager(kLogging)->Level = 10;
    Hold(99, 50);
    UIManagerWindow* w = OpenManager();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_LvUpBtn->interactable());
    EXPECT_FALSE(Active(w->m_UnLvUpBtn.Get()));
    EXPECT_TRUE(Active(w->m_MaxLevelBtn.Get()));
    EXPECT_EQ(w->m_CardProgressText->text(), "50/200");  // against the top row's cards
    // The list can hold rows that this manager does not use; only the visible ones are checked.
    for (const auto& row : w->m_EffectList)
        if (Active(row.Get())) {
            EXPECT_FALSE(Active(row->m_NextValue.Get()));
        }
    // 50 cards are fewer than the 200 shown, yet no shortfall is named, because there is no
    // further level to pay for.
    EXPECT_EQ(w->ShortfallText(), "");
}

TEST_F(ManagerWindowTest, OneBonusLiftsTheLevelUpButton) {
    // Opens the window, reads the button's height relative to its anchor and closes it again, so
    // the second call lays the window out from the changed table.
    const auto y = [&](int id) {
        UIManagerWindow* w = OpenManager(id);
        const float at =
            dynamic_cast<Engine::UI::RectTransform*>(w->m_LvUpBtn->transform())->anchoredPosition().y;
        kit->manager().CloseWindow(WindowID::WindowID_Manager);
        kit->Wait(0.5f);
        return at;
    };
    // Must be measured before the loop below cuts every level of this manager to one bonus.
    const float three = y(kLogging);
    for (ManagerConfig& row : config().Manager_Configs)
        if (row.id == kLogging)
            for (auto& level : row.infos) level.buffs.resize(1);
    // Only the difference is compared, so the button's base position may change without breaking
    // the test.
    EXPECT_FLOAT_EQ(y(kLogging) - three, UIManagerWindow::SingleBonusLift);
}

TEST_F(ManagerWindowTest, ASkinIsBoughtWornAtOnceSwappedAndTakenOff) {
    // The gold covers the first skin exactly and there are no tickets, so one row starts payable
    // and the other dimmed.
    P::SetProp_BigNum(P::PROPID_GOLD, BigNum(20000), true);
    Hold(0, 0);
    UIManagerWindow* w = OpenManager();
    ASSERT_NE(w, nullptr);
    ManagerSkinItem* gold = SkinRow(*w, 520001);
    ManagerSkinItem* tickets = SkinRow(*w, 520002);
    ASSERT_TRUE(gold && tickets);
    EXPECT_TRUE(Active(gold->m_UnlockBtn.Get()));
    EXPECT_TRUE(Active(gold->m_Cash.Get()));
    EXPECT_EQ(gold->m_UnlockBtnText->text(), BigNum(20000).ToString());
    EXPECT_TRUE(gold->m_UnlockBtn->interactable());
    EXPECT_TRUE(Active(tickets->m_Card.Get()));
    EXPECT_EQ(tickets->m_UnlockBtnText->text(), "30");
    EXPECT_FALSE(tickets->m_UnlockBtn->interactable());
    EXPECT_EQ(gold->m_EffectValueText->text(), "+10%");

    // One tap pays, adds the skin and puts it on: the gold goes from 20000 to 0, and the head
    // picture changes with it.
    TapButton(*gold->m_UnlockBtn);
    EXPECT_EQ(P::GetGoldNum(), BigNum(0));
    // The record is read through this pointer after the later taps too, so buying and swapping
    // must change it in place.
    const ManagerDetailInfo* m = ManagerHelper::GetManager(kLogging);
    EXPECT_EQ(m->InUseSkinID, 520001);
    EXPECT_TRUE(Active(gold->m_TakeOffBtn.Get()));
    EXPECT_FALSE(Active(gold->m_UnlockBtn.Get()));
    EXPECT_EQ(w->m_HeadIcon->sprite(), SpriteManager::GetManagerSprite("manager_510001_skin1"));

    ManagerHelper::ChangeManagerTicketNum(30, true);  // tickets arrive: the other skin can be bought
    EXPECT_TRUE(tickets->m_UnlockBtn->interactable());
    // Buying the second skin also wears it, which moves the gold skin's row from "take off" to
    // "use".
    TapButton(*tickets->m_UnlockBtn);
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 0);
    EXPECT_EQ(m->InUseSkinID, 520002);
    EXPECT_TRUE(Active(gold->m_UseBtn.Get()));  // owned, not worn
    EXPECT_TRUE(Active(tickets->m_TakeOffBtn.Get()));

    TapButton(*gold->m_UseBtn);
    EXPECT_EQ(m->InUseSkinID, 520001);
    EXPECT_TRUE(Active(tickets->m_UseBtn.Get()));
    TapButton(*w->m_DetailBtn);
    const auto* des = LastRecord<ManagerDesWindowContextData>(WindowID::WindowID_ManagerDes);
    ASSERT_NE(des, nullptr);
    EXPECT_EQ(des->HeadIconRes, "manager_510001_skin1");  // the skin worn
    kit->manager().CloseWindow(WindowID::WindowID_ManagerDes);
    kit->Wait(0.5f);

    // Id 0 stands for no skin worn. The skin stays owned, so its row offers "use" again and not
    // the price.
    TapButton(*gold->m_TakeOffBtn);
    EXPECT_EQ(m->InUseSkinID, 0);
    EXPECT_TRUE(Active(gold->m_UseBtn.Get()));
    EXPECT_EQ(w->m_HeadIcon->sprite(), SpriteManager::GetManagerSprite("manager_510001"));
}

// A skin priced in what the window cannot charge (fame, or no currency, in a table the check would refuse)
// is never free: no price shows, the button stays dimmed and a tap buys nothing.
TEST_F(ManagerWindowTest, ASkinPricedInWhatTheWindowCannotChargeIsNeverFree) {
    // Enough gold for the usual price and plenty of fame: if the window fell back to charging gold
    // the stock would drop, and the dimmed button cannot be put down to a shortage.
    P::SetProp_BigNum(P::PROPID_GOLD, BigNum(20000), true);
    P::AddFame(50000, false);
    for (int type : {P::PROPID_FAME, 0}) {
        SCOPED_TRACE(type);
        for (ManagerSkinConfig& skin : config().ManagerSkin_Configs)
            if (skin.id == 520001) skin.priceType = type;
        UIManagerWindow* w = OpenManager();
        ASSERT_NE(w, nullptr);
        ManagerSkinItem* row = SkinRow(*w, 520001);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Active(row->m_UnlockBtn.Get()));
        EXPECT_FALSE(Active(row->m_Cash.Get()) || Active(row->m_Diamond.Get()) || Active(row->m_Card.Get()));
        EXPECT_FALSE(row->m_UnlockBtn->interactable());
        // The tap checks the dimmed state, and the direct call checks that the handler itself
        // refuses a price it cannot charge.
        TapButton(*row->m_UnlockBtn);
        row->UnlockBtnOnClick();  // even past the dimmed button
        EXPECT_EQ(ManagerHelper::GetManager(kLogging)->InUseSkinID, 0);
        EXPECT_TRUE(ManagerHelper::GetManager(kLogging)->SkinIDList.empty());
        EXPECT_EQ(P::GetGoldNum(), BigNum(20000));
        kit->manager().CloseWindow(WindowID::WindowID_Manager);
        kit->Wait(0.5f);
    }
}

TEST_F(ManagerWindowTest, TheWindowSlidesUpAndLaysOutInEveryLanguage) {
    // Neither tickets nor cards are enough, so the layout is checked with the shortfall button
    // showing.
    Hold(0, 3);
    ExpectLayoutReopenedInEveryLanguage("UIManagerWindow", [&]() -> UIWindowBase* { return OpenManager(); });
    UIManagerWindow* w = OpenManager();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    // The back key is off from the tap until the panel has slid out, and must come back with the
    // close; otherwise it would stay dead on the screen beneath.
    EXPECT_FALSE(BackKeyOn());
    kit->Wait(UIManagerWindow::SlideSeconds + 0.1f);
    EXPECT_FALSE(Shown(WindowID::WindowID_Manager));
    EXPECT_TRUE(BackKeyOn());
}

}  // namespace
