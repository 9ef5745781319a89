/*
 * Opens manager boxes and compares what was drawn, stored and shown. The fixture empties the
 * shipped gacha tables; a test then names the groups of the box's outcome with Outcome(), fills
 * those groups with Pool() and calls GetManagerGacha. The draw books cards or tickets and hands a
 * record to the window door, which Window() reads back. Tables and held cards must be set before
 * the draw, because the record shows amounts as they stood just before each item was added.
 */
#include <gtest/gtest.h>

#include <map>

#include "EventsWorld.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "sim/ManagerGacha.h"
#include "sim/ManagerHelper.h"
#include "support/LogCapture.h"

namespace EventsTests {
namespace {

using M = ManagerHelper;
using TestSupport::Heard;
using TestSupport::LogCapture;

constexpr int Box = 180001;
constexpr int Ticket = 100004;
constexpr int Known = 510001;    // hire: 10 cards; level 2: 5 more
constexpr int Dear = 590001;     // our own manager of the planter hut: hire 20 cards
constexpr int Faraway = 590002;  // serves an area that is not on this map

class ManagerGachaTest : public EventsWorld {
protected:
    // The base class sets up first, as the rows below are added to its configuration. The tables
    // are cleared after the move because a moved-from vector has no guaranteed content.
    void SetUp() override {
        EventsWorld::SetUp();
        AddManagerRow(Dear, StandardLayout::Planter, "20");
        AddManagerRow(Faraway, "elsewhere_01", "10");
        shippedGroups_ = std::move(config().ManagerGachaGroup_Configs);
        shippedPools_ = std::move(config().ManagerGachaPool_Configs);
        config().ManagerGachaGroup_Configs.clear();
        config().ManagerGachaPool_Configs.clear();
    }
    // Kept for the last test, which puts the shipped tables back; the others draw from their own
    // rows.
    std::vector<ManagerGachaGroupConfig> shippedGroups_;
    std::vector<ManagerGachaPoolConfig> shippedPools_;
    // Adds a manager with a single level, whose card value is the price of hiring. The item row
    // with the same id and the fragment type is needed too: it marks the pool item as this
    // manager's cards.
    void AddManagerRow(int id, const std::string& area, const std::string& cards) {
        ManagerConfig row;
        row.id = id;
        row.nameKey = "ManagerName_" + std::to_string(id);
        row.resCardBack = "back_" + std::to_string(id);
        row.resChara = "chara_" + std::to_string(id);
        row.resIcon = "icon_" + std::to_string(id);
        row.areaKey = area;
        ManagerLevelConfig level;
        level.level = 1;
        level.cardValue = cards;
        level.tokenValue = "0";
        row.infos = {level};
        config().Manager_Configs.push_back(row);
        PropConfig item;
        item.id = id;
        item.itemType = ManagerGacha::FragmentItemType;
        config().Prop_Configs.push_back(item);
    }
    // The box's one outcome draws these groups.
    void Outcome(std::vector<int> groups) {
        // Ids count up from 1 with the table's size. With a single row for the box there is
        // nothing else to choose, so its weight does not matter.
        ManagerGachaGroupConfig row;
        row.id = static_cast<int>(config().ManagerGachaGroup_Configs.size()) + 1;
        row.gachaId = Box;
        row.gachaGroups = std::move(groups);
        row.weight = 1;
        config().ManagerGachaGroup_Configs.push_back(row);
    }
    // Adds one item to a group. The weight counts against the other rows of the same group, and
    // the value is text, as in the configuration.
    void Pool(int group, int item, const std::string& value, int weight = 1) {
        ManagerGachaPoolConfig row;
        row.id = static_cast<int>(config().ManagerGachaPool_Configs.size()) + 1;
        row.gachaGroup = group;
        row.itemId = item;
        row.itemValue = value;
        row.weight = weight;
        config().ManagerGachaPool_Configs.push_back(row);
    }
    // Writes the stored card count directly. Going through ChangeManagerFragment could hire the
    // manager as a side effect.
    static void Hold(int id, int cards) {
        Engine::PlayerPrefs::SetInt("PropFlagHead" + std::to_string(id), cards);
    }

    // The record of the last window the rules opened, when it is the gacha window.
    ManagerGachaWindowContextData* Window() {
        // Gives null when no window was opened or the newest is another one. The record belongs to
        // the door's entry, so tests fetch it again after each draw.
        if (door.opened.empty() || door.opened.back().id != WindowID::WindowID_ManagerGacha) return nullptr;
        return dynamic_cast<ManagerGachaWindowContextData*>(door.opened.back().context.get());
    }
};

TEST_F(ManagerGachaTest, EveryGroupOfTheOutcomeDrawsOneItemIndependently) {
    Outcome({1, 2, 2});
    Pool(1, Ticket, "1");
    Pool(2, Known, "1");
    Pool(2, Dear, "1");
    std::map<int, int> seen;
    // Group 2 holds two items of equal weight and is drawn twice, so the two draws should agree
    // about half the time. Forty agreeing or forty differing pairs in a row are practically
    // impossible if the draws are independent.
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_TRUE(M::GetManagerGacha(Box));
        ManagerGachaWindowContextData* w = Window();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->showOne.size(), 3u);
        EXPECT_EQ(w->showOne[0].id, Ticket);
        EXPECT_NE(w->showOne[1].id, Ticket);
        EXPECT_NE(w->showOne[2].id, Ticket);
        // The comparison is the map key: false counts under 0 (different items), true under 1 (the
        // same item).
        ++seen[w->showOne[1].id == w->showOne[2].id];
    }
    EXPECT_GT(seen[0], 0);  // the two draws of group 2 differ sometimes...
    EXPECT_GT(seen[1], 0);  // ...and agree sometimes
    // The counter goes by boxes opened: 40, not the 120 items drawn.
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_ManagerGacha_SaveKey, 0), 40);
}

TEST_F(ManagerGachaTest, SameManagerTwiceShowsEachItemAndOneSummedEntry) {
    Outcome({1, 2});
    Pool(1, Dear, "5");
    Pool(2, Dear, "3");
    // With 10 cards held, the first item shows 10 + 5 and the second starts from 15. The total of
    // 18 stays under the 20 needed, so nobody is hired.
    Hold(Dear, 10);
    ASSERT_TRUE(M::GetManagerGacha(Box));
    ManagerGachaWindowContextData* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gachaID, Box);
    ASSERT_EQ(w->showOne.size(), 2u);
    EXPECT_EQ(w->showOne[0].addNum, 5);
    EXPECT_EQ(w->showOne[0].originNum, 10);
    EXPECT_EQ(w->showOne[1].addNum, 3);
    EXPECT_EQ(w->showOne[1].originNum, 15);
    for (const ManagerGachaItem& item : w->showOne) {
        EXPECT_EQ(item.type, 8);
        EXPECT_EQ(item.maxNum, 20);
        EXPECT_EQ(item.nameKey, "ManagerName_590001");
        EXPECT_EQ(item.resList, (std::vector<std::string>{"back_590001", "chara_590001", "icon_590001"}));
        EXPECT_FALSE(item.isNew);
    }
    // The summary merges by item: 5 and 3 become one entry of 8.
    ASSERT_EQ(w->showAll.size(), 1u);
    EXPECT_EQ(w->showAll[0].addNum, 8);
    EXPECT_EQ(M::GetManagerFragment(Dear), 18);
    EXPECT_FALSE(M::HasManager(Dear));
}

TEST_F(ManagerGachaTest, ADrawThatCompletesTheCardsHiresBeforeTheWindowOpens) {
    Outcome({1});
    Pool(1, Dear, "12");
    // 10 held and 12 drawn make 22. The hire takes 20 and leaves 2.
    Hold(Dear, 10);
    // Notes how many windows were open when the hire was announced. It registers itself on
    // construction and must deregister on destruction, because the event manager would otherwise
    // keep a pointer to a dead local object.
    struct HireWatch : MMEventListener<AnimStartEvent> {
        explicit HireWatch(const NullWindowDoor& d) : door(d) {
            MMEventManager::AddListener<AnimStartEvent>(this);
        }
        ~HireWatch() override { MMEventManager::RemoveListener<AnimStartEvent>(this); }
        void OnMMEvent(const AnimStartEvent& e) override {
            auto* m = dynamic_cast<ManagerAnimContext*>(e.context.get());
            if (m && m->state == ManagerState::Show && m->ID == Dear)
                windowsAtHire = static_cast<int>(door.opened.size());
        }
        const NullWindowDoor& door;
        // Stays -1 if no hire is heard, so the expected 0 proves both that the hire happened and
        // that it came before the window.
        int windowsAtHire = -1;
    } watch{door};
    ASSERT_TRUE(M::GetManagerGacha(Box));
    EXPECT_EQ(watch.windowsAtHire, 0);
    EXPECT_TRUE(M::HasManager(Dear));
    EXPECT_EQ(M::GetManagerFragment(Dear), 2);
    ManagerGachaWindowContextData* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->showOne[0].isNew);    // 10 were held
    EXPECT_EQ(w->showOne[0].maxNum, 20);  // the state before the draw: the hire
}

TEST_F(ManagerGachaTest, NewMarkAndTheNextStepOfAnOwnedManager) {
    // Group 1 is drawn twice, so the same unowned manager comes up two times in one box.
    Outcome({1, 1, 2});
    Pool(1, Dear, "1");
    Pool(2, Known, "2");
    M::AddManager(Known, false);
    ASSERT_TRUE(M::GetManagerGacha(Box));
    ManagerGachaWindowContextData* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->showOne.size(), 3u);
    EXPECT_TRUE(w->showOne[0].isNew);   // not owned, no cards
    EXPECT_FALSE(w->showOne[1].isNew);  // the same manager again
    EXPECT_EQ(w->showOne[1].originNum, 1);
    EXPECT_FALSE(w->showOne[2].isNew);   // owned
    EXPECT_EQ(w->showOne[2].maxNum, 5);  // level 2's cards
    ASSERT_EQ(w->showAll.size(), 2u);
    // The summed entry keeps the mark of the first draw, although the second draw of the same
    // manager was not new.
    EXPECT_TRUE(w->showAll[0].isNew);
    EXPECT_EQ(w->showAll[0].addNum, 2);
    EXPECT_EQ(M::GetManagerFragment(Known), 2);
}

TEST_F(ManagerGachaTest, ManagersOfAreasOffTheMapAreNeverDrawn) {
    Outcome({1, 2, 3});
    // The weight of 1000 against 1 makes the point: if the faraway manager were still in the
    // choice, ten draws in a row of the other would hardly happen.
    Pool(1, Faraway, "1", 1000);
    Pool(1, Dear, "1", 1);
    Pool(2, Faraway, "1");  // nothing else in group 2
    Pool(3, Ticket, "1");
    for (int draw = 0; draw < 10; ++draw) {
        ASSERT_TRUE(M::GetManagerGacha(Box));
        ManagerGachaWindowContextData* w = Window();
        // Three groups give two items, since group 2 has no row left after filtering and is passed
        // over.
        ASSERT_EQ(w->showOne.size(), 2u);
        EXPECT_EQ(w->showOne[0].id, Dear);
        EXPECT_EQ(w->showOne[1].id, Ticket);
    }
    EXPECT_EQ(M::GetManagerFragment(Faraway), 0);

    std::vector<const ManagerGachaPoolConfig*> rows;
    for (const ManagerGachaPoolConfig& r : config().ManagerGachaPool_Configs) rows.push_back(&r);
    // The filter is also called by itself. Of four rows it drops the two faraway ones and keeps
    // the order; the ticket row stays, as it belongs to no manager.
    M::RemoveUnShowManager(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->itemId, Dear);
    EXPECT_EQ(rows[1]->itemId, Ticket);
}

TEST_F(ManagerGachaTest, TicketItemsCountUpOneAfterAnother) {
    Outcome({1, 1});
    Pool(1, Ticket, "2");
    // Starting from 5, the two items of 2 tickets show 5 and then 7, and the stored number ends at
    // 9.
    M::ChangeManagerTicketNum(5, true);
    ASSERT_TRUE(M::GetManagerGacha(Box));
    ManagerGachaWindowContextData* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->showOne.size(), 2u);
    EXPECT_EQ(w->showOne[0].originNum, 5);
    EXPECT_EQ(w->showOne[1].originNum, 7);
    ASSERT_EQ(w->showAll.size(), 1u);
    EXPECT_EQ(w->showAll[0].addNum, 4);
    EXPECT_EQ(w->showAll[0].type, 7);
    EXPECT_EQ(M::GetManagerTicketNum(), 9);
}

// A box without outcomes is refused whole: nothing drawn, counted or shown, so its seller keeps the price.
TEST_F(ManagerGachaTest, ABoxWithoutOutcomesIsRefused) {
    // The pool has a row, so the refusal comes from the missing outcome for the box and not from
    // empty tables.
    Pool(1, Ticket, "1");
    LogCapture log;
    EXPECT_FALSE(M::GetManagerGacha(180009));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "box 180009 has no outcome"));
    EXPECT_TRUE(door.opened.empty());
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_ManagerGacha_SaveKey, 0), 0);
    EXPECT_EQ(M::GetManagerTicketNum(), 0);
}

TEST_F(ManagerGachaTest, ShippedBoxesDrawOnTheStandardMap) {
    // The draws are random here, so the test asks just that a box opens, shows something and has a
    // key.
    config().ManagerGachaGroup_Configs = shippedGroups_;
    config().ManagerGachaPool_Configs = shippedPools_;
    for (int box : {180001, 180002, 180003}) {
        SCOPED_TRACE(box);
        EXPECT_TRUE(M::GetManagerGacha(box));
        // Windows pile up in the door over the loop; Window() reads the newest, which belongs to
        // this box.
        ManagerGachaWindowContextData* w = Window();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->showOne.empty());
        EXPECT_STRNE(ManagerGacha::BoxKey(box), "");
    }
}

}  // namespace
}  // namespace EventsTests
