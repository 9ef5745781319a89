/*
 * Plays the manager box window from the falling box to the close button and checks each stage on
 * the way. A test builds a record from card and ticket entries, opens the window with it, then
 * steps frame by frame until the show reaches a stage or a condition holds. From there it reads
 * the reveal panels, taps the skip buttons or inspects the grid. The stages run in order, so a
 * test has to wait for them in that order too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "ui/meta/MMAnimItem.h"
#include "ui/meta/MMShowItem.h"
#include "ui/meta/MTAnimItem.h"
#include "ui/meta/UIMangerGachaWindow.h"

namespace {

using namespace Brenlow::UI;
using MetaTest::GameWindowFixture;
using Stage = UIMangerGachaWindow::Stage;

// `origin` is the count before the box, `add` what the box brings and `max` the need of the next
// level. With 8, 4 and 10 the bar starts at "8/10" and ends at "12/10".
ManagerGachaItem Card(int id, int add, int origin, int max, bool isNew = false) {
    ManagerGachaItem item;
    item.id = id;
    item.type = 8;
    item.nameKey = "ManagerName_" + std::to_string(id);
    item.resList = {"card_famu", "manager_" + std::to_string(id), "icon_" + std::to_string(id)};
    item.addNum = add;
    item.originNum = origin;
    item.maxNum = max;
    item.isNew = isNew;
    return item;
}

// Tickets have no need to fill, so no maximum is set and the panel shows a bare count. No pictures
// are given either; the grid still shows one for them.
ManagerGachaItem Tickets(int add, int origin) {
    ManagerGachaItem item;
    item.id = 100004;
    item.type = 7;
    item.addNum = add;
    item.originNum = origin;
    return item;
}

class GachaWindowTest : public GameWindowFixture {
protected:
    // `one` feeds the reveals shown one after another and `all` the closing grid. Either may be
    // empty: the show then still has to run through to the close button.
    UIMangerGachaWindow* Open(int gachaID, std::vector<ManagerGachaItem> one,
                              std::vector<ManagerGachaItem> all) {
        auto record = std::make_shared<ManagerGachaWindowContextData>();
        record->gachaID = gachaID;
        record->showOne = std::move(one);
        record->showAll = std::move(all);
        ShowWindowData data;
        data.contextData = record;
        return kit->Open<UIMangerGachaWindow>(WindowID::WindowID_ManagerGacha, data);
    }
    // Steps until the show reaches `stage`; false when it does not within `seconds`.
    bool WaitForStage(const UIMangerGachaWindow& w, Stage stage, float seconds = 20.0f) {
        // The stage must match exactly, so waiting for one that has already passed runs out the
        // time and fails. Checking after each single frame catches a stage as soon as it begins.
        for (float t = 0; t < seconds && w.stage() != stage; t += TestSupport::WindowKit::FrameSeconds)
            Wait(0.0f + TestSupport::WindowKit::FrameSeconds);
        return w.stage() == stage;
    }
    // Steps until `done` holds; false when it does not within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, float seconds) {
        // `done` is called once more after the loop, so a condition that also records something
        // must put up with being asked twice in the same state.
        for (float t = 0; t < seconds && !done(); t += TestSupport::WindowKit::FrameSeconds)
            Wait(TestSupport::WindowKit::FrameSeconds);
        return done();
    }
};

TEST_F(GachaWindowTest, EachBoxOpensWithItsSkinAndClips) {
    // The first two boxes differ in skin alone; the third also has its own opening and drawing
    // clips.
    const struct {
        int box;
        int skin;
        std::vector<std::string> clips;
    } cases[] = {{180001, 0, {"A_down", "B_open", "C_draw", "D_get2"}},
                 {180002, 1, {"A_down", "B_open", "C_draw", "D_get2"}},
                 {180003, 2, {"A_down", "B_open_lv3", "C_draw_lv3", "D_get2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // With no entries there is nothing to reveal, which leaves just the box's own clips in the
        // list compared below.
        UIMangerGachaWindow* w = Open(c.box, {}, {});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->skinIndex, c.skin);
        Wait(1.2f);
        EXPECT_EQ(w->stage(), Stage::Box);
        EXPECT_THAT(kit->CheckLayout(*w), ::testing::IsEmpty());
        EXPECT_FALSE(kit->Screenshot("UIMangerGachaWindow_Box" + std::to_string(c.skin + 1)).empty());
        ASSERT_TRUE(WaitForStage(*w, Stage::Closable));
        EXPECT_EQ(w->playedClips(), c.clips);
        Wait(0.4f);  // the close button has popped in
        ASSERT_TRUE(Tap(*w, "Close"));
        kit->Step(2);
        EXPECT_FALSE(Shown(WindowID::WindowID_ManagerGacha));
    }
}

TEST_F(GachaWindowTest, ACardFillsItsBarAndCountsPastTheNeedThenTheTicketsCountEveryOne) {
    UIMangerGachaWindow* w =
        Open(180002, {Card(510001, 4, 8, 10), Tickets(25, 3)}, {Card(510001, 4, 8, 10), Tickets(25, 3)});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForStage(*w, Stage::Reveals));
    MMAnimItem& card = *w->m_MMAnimItem;
    ASSERT_TRUE(card.onShow);
    EXPECT_EQ(card.m_TitleText->text(), "Logging Manager Adam");
    EXPECT_EQ(card.m_NumText->text(), "+4");
    // 8 of 10 gives 0.8. The fill stops at 1 from "10/10" on, while the text goes on counting to
    // 12.
    EXPECT_FLOAT_EQ(card.fill(), 0.8f);
    EXPECT_EQ(card.m_CardProgressText->text(), "8/10");
    // Starts with the text on show and adds a text only when it changes, so each count must stay
    // up for at least one frame; a jump from 8 to 10 would fail the comparison.
    std::vector<std::string> counted{card.m_CardProgressText->text()};
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::string& t = card.m_CardProgressText->text();
            if (t != counted.back()) counted.push_back(t);
            return !card.onShow;
        },
        10.0f));
    EXPECT_EQ(counted, (std::vector<std::string>{"8/10", "9/10", "10/10", "11/10", "12/10"}));
    EXPECT_FLOAT_EQ(card.fill(), 1.0f);

    MTAnimItem& tickets = *w->m_MTAnimItem;
    ASSERT_TRUE(WaitUntil([&] { return tickets.onShow; }, 1.0f));
    EXPECT_EQ(tickets.m_TicketNumText->text(), "3");
    EXPECT_EQ(tickets.m_NumText->text(), "+25");
    // 3 + 25 = 28, and the whole count has to fit into three seconds.
    ASSERT_TRUE(WaitUntil([&] { return tickets.m_TicketNumText->text() == "28"; }, 3.0f));
    ASSERT_TRUE(WaitForStage(*w, Stage::Closable));
}

TEST_F(GachaWindowTest, OneSkipJumpsToTheEndAndASecondHidesTheRevealAtOnce) {
    UIMangerGachaWindow* w = Open(180001, {Card(510001, 4, 8, 10), Card(510002, 2, 0, 10)},
                                  {Card(510001, 4, 8, 10), Card(510002, 2, 0, 10)});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForStage(*w, Stage::Reveals));
    MMAnimItem& card = *w->m_MMAnimItem;
    // The first press ends the counting but not the reveal: the card goes straight to 8 + 4 = 12
    // and stays up to be read.
    ASSERT_TRUE(Tap(*w, "Top/Skip"));
    EXPECT_EQ(card.m_CardProgressText->text(), "12/10");
    EXPECT_FLOAT_EQ(card.fill(), 1.0f);
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIMangerGachaWindow_Card");  // about a second
    // The layout check uses up show time as well: about 1 s and this 1.4 s stay below the 3 s
    // hold, and the next 0.6 s reaches its end. If the layout check takes longer, these waits have
    // to shrink.
    Wait(1.4f);
    EXPECT_TRUE(card.onShow);  // held for 3 s after a skip
    Wait(0.6f);
    // Both managers are revealed by the same panel, so the changed title is what tells the second
    // reveal from the first.
    ASSERT_TRUE(
        WaitUntil([&] { return card.onShow && card.m_TitleText->text() != "Logging Manager Adam"; }, 1.0f));
    // The second manager's reveal: two presses end it at once.
    ASSERT_TRUE(Tap(*w, "Top/Skip"));
    EXPECT_EQ(card.m_CardProgressText->text(), "2/10");
    // The second press does not wait for the 3 s hold. This was the last entry, so the grid
    // follows within a second.
    ASSERT_TRUE(Tap(*w, "Top/Skip"));
    EXPECT_FALSE(card.onShow);
    ASSERT_TRUE(WaitForStage(*w, Stage::Grid, 1.0f));
}

TEST_F(GachaWindowTest, SkipAllEndsTheRevealsAndTheGridListsAllSevenInTwoRows) {
    std::vector<ManagerGachaItem> one, all;
    for (int i = 0; i < 6; ++i) {
        // Every other manager is new: 510001, 510003 and 510005.
        one.push_back(Card(510001 + i, 1, 0, 10, i % 2 == 0));
        all.push_back(one.back());
    }
    one.push_back(Tickets(5, 0));
    all.insert(all.begin() + 2, one.back());  // the grid sorts: managers by descending id, tickets last
    UIMangerGachaWindow* w = Open(180003, one, all);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForStage(*w, Stage::Reveals));
    ASSERT_TRUE(Tap(*w, "Top/SkipAll"));
    // Half a second is far too short for seven reveals, so they must have been dropped and not
    // just sped up.
    ASSERT_TRUE(WaitForStage(*w, Stage::Grid, 0.5f));
    ASSERT_TRUE(WaitForStage(*w, Stage::Closable, 5.0f));
    ASSERT_EQ(w->cells().size(), 7u);
    std::vector<std::string> nums;
    // A cell without a picture is noted as "-", which keeps the later names in their places and
    // shows which cell failed.
    for (MMShowItem* cell : w->cells())
        nums.push_back(cell->m_Head->sprite() ? cell->m_Head->sprite()->name() : "-");
    EXPECT_EQ(nums,
              (std::vector<std::string>{"manager_510006", "manager_510005", "manager_510004",
                                        "manager_510003", "manager_510002", "manager_510001", "ic_juan_1"}));
    // Cells 0 to 2 and the seventh in the first row, 3 to 5 in the second.
    EXPECT_EQ(w->m_Root1->childCount(), 4);
    EXPECT_EQ(w->m_Root2->childCount(), 3);
    EXPECT_EQ(w->cells()[6]->transform()->parent(), w->m_Root1.Get());
    EXPECT_EQ(w->cells()[3]->transform()->parent(), w->m_Root2.Get());
    EXPECT_FALSE(w->cells()[0]->m_NewIcon->activeSelf());  // 510006 was held before
    // Cell 1 is 510005, one of the new ones; the mark has to follow its manager through the
    // sorting.
    EXPECT_TRUE(w->cells()[1]->m_NewIcon->activeSelf());
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *w, "UIMangerGachaWindow_Grid");
}

TEST_F(GachaWindowTest, AnEntryOfNoCardsRevealsAtOnceInsteadOfWaitingForEver) {
    UIMangerGachaWindow* w = Open(180001, {Card(510001, 0, 3, 10), Tickets(0, 2)}, {});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForStage(*w, Stage::Reveals));
    // Nothing is added, so no counting step ever comes that could end the reveal. Both entries
    // must still finish, within six seconds in all.
    ASSERT_TRUE(WaitForStage(*w, Stage::Closable, 6.0f));
    // 3 + 0 = 3: the hidden panel keeps its last text, which shows the count was left as it was.
    EXPECT_EQ(w->m_MMAnimItem->m_CardProgressText->text(), "3/10");
}

}  // namespace
