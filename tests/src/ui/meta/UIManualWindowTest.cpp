/*
 * Checks the window that lists managers as cards: their order, the hired count in the title, how
 * hired and locked cards look, and what a tap on each kind leads to. A test sets up managers or
 * table rows, opens the window, then reads its widgets directly. Taps go in at screen coordinates,
 * and what they asked for is read from the window manager's list of requests, whose last entry
 * carries the data passed to the next window. One test changes the managers while the window is
 * open and expects the same window object to follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaGameFixture.h"
#include "config/ManagerConfig.h"
#include "config/ManagerLevelConfig.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "support/LogCapture.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/meta/ManagerDesWindowContextData.h"
#include "ui/meta/ManualManagerItem.h"
#include "ui/meta/UIManagerDesWindow.h"
#include "ui/meta/UIManualWindow.h"

namespace {

using namespace Brenlow::UI;

class ManualWindowTest : public MetaTest::MetaGameTest {
protected:
    // The level is written straight into the manager's record, with no upgrade run for it. A
    // failed ASSERT here leaves only this helper, so the calling test carries on after it.
    void Hire(int id, int level = 1) {
        ManagerHelper::AddManager(id, false);
        ASSERT_TRUE(ManagerHelper::HasManager(id));
        ManagerHelper::GetManager(id)->Level = level;
    }
    // The ids keep the order of Cards(), so an expected list checks order as well as content. Null
    // and inactive cards are skipped.
    std::vector<int> ShownIDs(const UIManualWindow& w) const {
        std::vector<int> ids;
        for (const auto& card : w.Cards())
            if (card && card->gameObject()->activeSelf()) ids.push_back(card->id);
        return ids;
    }
    // Unlike ShownIDs this also finds inactive cards. The returned pointer owns nothing and is
    // good only while the window keeps the card; nullptr means no card has the id.
    ManualManagerItem* Card(const UIManualWindow& w, int id) const {
        for (const auto& card : w.Cards())
            if (card && card->id == id) return card.Get();
        return nullptr;
    }
    void TapCard(const ManualManagerItem& card) {
        // A second passes first so that the click throttle left by an earlier tap cannot swallow
        // this one.
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*card.gameObject());
        // The tap lands in the middle of the card: a rect at x 100 with width 40 is hit at x 120.
        kit->Tap(Engine::Vector2{r.x + r.width / 2, r.y + r.height / 2});
    }
    // Looks at the newest request only. An empty list, another window id, a request without data
    // and a record of another type all give nullptr, so a non-null result proves that the last
    // thing asked for was this window with this kind of record.
    template <class T>
    const T* LastRecord(WindowID id) const {
        const auto& asked = kit->manager().RequestedWindows();
        if (asked.empty() || asked.back().id != id || !asked.back().data) return nullptr;
        return dynamic_cast<const T*>(asked.back().data->contextData.get());
    }
};

TEST_F(ManualWindowTest, ManagersComeByGroupInTableOrderAndTheTitleCountsTheHired) {
    // Hired out of table order on purpose: 510009 comes before 510003 here, and neither moves
    // ahead of its unhired neighbours in the list expected below.
    for (int id : {510001, 510009, 510003}) Hire(id);
    UIManualWindow* w = Open<UIManualWindow>(WindowID::WindowID_Manual);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_RightTitleText->text(), "Manager(3/14)");
    // The first eight ids are one group and the last six the other. Within a group the ids rise,
    // but 510009 precedes 510003 because the group counts before the id.
    EXPECT_EQ(ShownIDs(*w), (std::vector<int>{510001, 510002, 510009, 510010, 510011, 510012, 510013, 510014,
                                              510003, 510004, 510005, 510006, 510007, 510008}));
    // Built once per opening, in the language of the moment.
    kit->manager().CloseWindow(WindowID::WindowID_Manual);
    kit->Step(2);
    ExpectLayoutReopenedInEveryLanguage(
        "UIManualWindow", [&]() -> UIWindowBase* { return Open<UIManualWindow>(WindowID::WindowID_Manual); });
}

TEST_F(ManualWindowTest, AHiredCardShowsItsLevelAndOpensTheDescriptionWithTheManagersOwnPicture) {
    Hire(510001, 4);
    ManagerHelper::AddManagerSkin(510001, 520001);
    // The skin has to be worn, not just owned, or the check of HeadIconRes below would prove
    // nothing.
    ManagerHelper::ChangeManagerSkin(510001, 520001);
    UIManualWindow* w = Open<UIManualWindow>(WindowID::WindowID_Manual);
    ASSERT_NE(w, nullptr);
    ManualManagerItem* card = Card(*w, 510001);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->m_LevelBG->gameObject()->activeSelf());
    EXPECT_FALSE(card->m_UnlockIcon->gameObject()->activeSelf());
    EXPECT_EQ(card->m_LevelText->text(), "LV4");
    EXPECT_EQ(card->m_LevelBG->color(), Engine::Color::FromRGB(0x91CF87));
    EXPECT_EQ(card->m_NameText->color(), Engine::Color::FromRGB(0x276707));
    EXPECT_EQ(card->m_NameText->text(), "Logging Manager Adam");
    TapCard(*card);
    const auto* record = LastRecord<ManagerDesWindowContextData>(WindowID::WindowID_ManagerDes);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TitleStr, "Logging Manager Adam");
    EXPECT_EQ(record->DesStr, "Raises logging profit and speed, and brings more lumberjacks");
    EXPECT_EQ(record->HeadIconRes, "manager_510001");  // not the skin worn
    EXPECT_EQ(record->HeadBGRes, "card_famu");
    auto* des = Loaded<UIManagerDesWindow>(WindowID::WindowID_ManagerDes);
    ASSERT_NE(des, nullptr);
    // The texts and the place among the siblings are read once the entrance animation has had its
    // time.
    kit->Wait(DialogWindowBase::EnterSeconds);
    EXPECT_EQ(des->m_TitleText->text(), "Logging Manager Adam");
    EXPECT_EQ(des->transform()->GetSiblingIndex(), w->transform()->GetSiblingIndex() + 1);  // above the book
    kit->manager().CloseWindow(WindowID::WindowID_ManagerDes);
    kit->Wait(0.5f);
    // Its texts come from the tap, in the language of the moment.
    ExpectLayoutReopenedInEveryLanguage("UIManagerDesWindow", [&]() -> UIWindowBase* {
        // The card found at the start is tapped again in each round, so the manual window must
        // stay open throughout; closing it could leave this reference dangling.
        TapCard(*card);
        auto* opened = Loaded<UIManagerDesWindow>(WindowID::WindowID_ManagerDes);
        kit->Wait(DialogWindowBase::EnterSeconds);
        return opened;
    });
    TapCard(*card);
    des = Loaded<UIManagerDesWindow>(WindowID::WindowID_ManagerDes);
    ASSERT_NE(des, nullptr);
    kit->Wait(DialogWindowBase::EnterSeconds);
    // A second tap within the throttle does nothing; the next one closes.
    ASSERT_TRUE(Tap(*des, "Container/Close"));
    EXPECT_FALSE(BackKeyOn());
    // The extra 0.1 s puts the check past the end of the quit animation instead of right on it.
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    EXPECT_FALSE(Shown(WindowID::WindowID_ManagerDes));
    EXPECT_TRUE(Shown(WindowID::WindowID_Manual));
}

TEST_F(ManualWindowTest, ALockedCardIsASilhouetteAndItsTapSaysLocked) {
    UIManualWindow* w = Open<UIManualWindow>(WindowID::WindowID_Manual);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_RightTitleText->text(), "Manager(0/14)");
    ManualManagerItem* card = Card(*w, 510003);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->m_UnlockIcon->gameObject()->activeSelf());
    EXPECT_FALSE(card->m_LevelBG->gameObject()->activeSelf());
    EXPECT_EQ(card->m_UnlockIcon->color(), Engine::Color::FromRGB(0x37809F));
    // The silhouette is the manager's own head sprite under a flat tint, so no separate picture is
    // needed for the locked state.
    EXPECT_EQ(card->m_UnlockIcon->sprite(), card->m_HeadIcon->sprite());
    EXPECT_EQ(card->m_NameText->text(), "???");
    TapCard(*card);
    // A non-null record also shows that the tap did not ask for the description window last.
    const auto* tip = LastRecord<NormalTipWindowContextData>(WindowID::WindowID_NormalTip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipStr, "Not unlocked yet");
}

// A manager hired by the cards of a box drawn while the book is open (the shop above it) shows at once:
// the count, the card and its tap, with no card drawn twice.
TEST_F(ManualWindowTest, AManagerHiredWhileTheBookIsOpenShowsAtOnce) {
    Hire(510001);
    UIManualWindow* w = Open<UIManualWindow>(WindowID::WindowID_Manual);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_RightTitleText->text(), "Manager(1/14)");
    const ManagerConfig* second = ManagerHelper::GetManagerConfig(510002);
    ASSERT_NE(second, nullptr);
    // The row for level 0 holds the number of cards that hires the manager.
    const ManagerLevelConfig* first =
        ManagerHelper::GetManagerLevelConfig(*second, 0, ManagerHelper::GetAreaSubID(*second));
    ASSERT_NE(first, nullptr);
    // AddManager is not called here: reaching the card count is what hires the manager, as the
    // next assertion confirms. cardValue is text, and std::stoi throws if it does not begin with a
    // number.
    ManagerHelper::ChangeManagerFragment(510002, std::stoi(first->cardValue));
    ASSERT_TRUE(ManagerHelper::HasManager(510002));

    EXPECT_EQ(w->m_RightTitleText->text(), "Manager(2/14)");
    // A card added beside the locked one, instead of replacing its look, would make this 15.
    EXPECT_EQ(ShownIDs(*w).size(), 14u);
    // The card is looked up after the hiring, so the test does not depend on whether the window
    // kept the old card object or built a new one.
    ManualManagerItem* card = Card(*w, 510002);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->unlock);
    EXPECT_FALSE(card->m_UnlockIcon->gameObject()->activeSelf());
    EXPECT_EQ(card->m_LevelText->text(), "LV1");
    TapCard(*card);
    EXPECT_EQ(kit->manager().RequestedWindows().back().id, WindowID::WindowID_ManagerDes);
    EXPECT_EQ(LastRecord<NormalTipWindowContextData>(WindowID::WindowID_NormalTip), nullptr);
}

TEST_F(ManualWindowTest, ACardNamingNoKnownGroupGoesToTheOthersAtTheEndLogged) {
    // Two ways to miss a group: no underscore at all, and an underscore followed by a name that is
    // not a known group.
    for (const char* back : {"cardfamu", "card_gold"}) {
        ManagerConfig row = config().Manager_Configs.front();
        // The fifth character tells the two apart: 'f' in "cardfamu" gives 519998, '_' in
        // "card_gold" gives 519999. The rest of the row is a copy of the first manager's.
        row.id = back[4] == '_' ? 519999 : 519998;
        row.resCardBack = back;
        config().Manager_Configs.push_back(row);
    }
    // The capture must exist before the window opens, since the errors are logged while the cards
    // are sorted into groups.
    TestSupport::LogCapture log;
    UIManualWindow* w = Open<UIManualWindow>(WindowID::WindowID_Manual);
    ASSERT_NE(w, nullptr);
    const std::vector<int> ids = ShownIDs(*w);
    ASSERT_EQ(ids.size(), 16u);
    // Indexes 0 to 13 are the fourteen regular managers, so the two strays come last, in the order
    // they were added.
    EXPECT_EQ(ids[14], 519998);
    EXPECT_EQ(ids[15], 519999);
    EXPECT_EQ(w->Sorted().TryGet(UIManualWindow::OtherGroup)->size(), 2u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "cardfamu"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "card_gold"));
    EXPECT_EQ(w->m_RightTitleText->text(), "Manager(0/16)");
    // The group is the part between the first and second underscore; without an underscore it is
    // empty.
    EXPECT_EQ(ManualManagerItem::GroupOf("card_qiege_x"), "qiege");
    EXPECT_EQ(ManualManagerItem::GroupOf("card"), "");
}

}  // namespace
