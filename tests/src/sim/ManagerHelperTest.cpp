/*
 * Hires managers, raises their level and changes their skins, then checks how this reaches the
 * areas they serve. A hire writes a saved record, and the bonuses of its level row and worn skin
 * are summed into the area's manager fields; from those fields extra workers are added and events
 * published. Tests that need exact numbers add their own manager or skin rows before the hire.
 * Heard collects events from the moment it is created, and Published picks out the animation
 * contexts of one class, so the place where a listener is declared decides what a test counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EventsWorld.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "sim/ManagerHelper.h"
#include "support/LogCapture.h"

namespace EventsTests {
namespace {

using M = ManagerHelper;
using TestSupport::Heard;
using TestSupport::LogCapture;
using TestSupport::Published;

constexpr int HutManager =
    510001;  // workerHostel_01; level 1 in the test: 10 cards, cash 10, speed 5, worker 1
constexpr int PlanterManager = 510002;   // plantHostel_01
constexpr int ForkliftManager = 510005;  // porterArea_03, rows by porter kind
constexpr int CutterManager = 510011;    // cut_v_01; skin 520022 carries an outfit

class ManagerTest : public EventsWorld {
protected:
    // The preference under which a manager's cards are stored. Tests write it directly to set a
    // starting amount without setting off a hire.
    static std::string Key(int id) { return "PropFlagHead" + std::to_string(id); }
    static TypeValue Buff(ManagerEffectType type, const std::string& value) {
        TypeValue b;
        b.type = ToString(type);
        b.value = value;
        return b;
    }
    // A manager of our own for the area: one level row with these bonuses.
    int AddManagerRow(const std::string& area, std::vector<TypeValue> buffs, int id = 590001) {
        // Ten cards is the hiring price of such a manager. A test that adds several of them has to
        // pass different ids, as lookups go by id.
        ManagerConfig row;
        row.id = id;
        row.nameKey = "ManagerName_" + std::to_string(id);
        row.areaKey = area;
        ManagerLevelConfig level;
        level.level = 1;
        level.cardValue = "10";
        level.tokenValue = "0";
        level.buffs = std::move(buffs);
        row.infos = {level};
        config().Manager_Configs.push_back(row);
        return id;
    }
    // This just makes the skin known to the configuration. To take effect it still has to be given
    // with AddManagerSkin and put on with ChangeManagerSkin.
    int AddSkinRow(int managerID, int skinID, std::vector<TypeValue> buffs) {
        ManagerSkinConfig skin;
        skin.id = skinID;
        skin.managerId = managerID;
        skin.buffs = std::move(buffs);
        config().ManagerSkin_Configs.push_back(skin);
        return skinID;
    }
    // Keeps the list's order, so comparing the result also checks that new workers go to the end.
    static std::vector<int> Ids(const SaveList<Worker>& workers) {
        std::vector<int> out;
        for (const Worker& w : workers) out.push_back(w.ID);
        return out;
    }
};

// ---- Hiring ----

TEST_F(ManagerTest, HiringFromFragments) {
    struct Case {
        const char* what;
        int held;  // stored before
        bool owned;
        int add;
        bool hired;
        int left;
    };
    // The debt row tells two readings apart: from 0, adding 10 reaches the price and hires, while
    // from -3 it would reach 7 and not hire. In the payment row 11 cards remain, enough for a
    // hire, but a negative change does not set one off.
    const Case cases[] = {
        {"7 held, 5 more: hired with 2 left", 7, false, 5, true, 2},
        {"7 held, 3 more: exactly the 10 cards", 7, false, 3, true, 0},
        {"9 short of 10", 0, false, 9, false, 9},
        {"a stored debt reads as 0", -3, false, 10, true, 0},
        {"a payment never hires", 12, false, -1, false, 11},
        {"owned: the cards count toward the next level", 4, true, 20, false, 24},
    };
    // A hire that takes 10 cards (the shipped one takes the first card).
    for (ManagerConfig& row : config().Manager_Configs)
        if (row.id == HutManager)
            for (ManagerLevelConfig& level : row.infos)
                if (level.level == 1) level.cardValue = "10";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the saved managers are removed before each. The hut
        // itself is not reset and keeps the bonuses of an earlier hire.
        save().ManagerInfo_Save()->clear();
        // This has to come before the listeners below, or its own announcement would be counted as
        // a hire by the case.
        if (c.owned) M::AddManager(HutManager, false);
        Engine::PlayerPrefs::SetInt(Key(HutManager), c.held);
        Heard<PropChangeEvent> changes;
        Heard<AnimStartEvent> heard;
        M::ChangeManagerFragment(HutManager, c.add);
        EXPECT_EQ(M::GetManagerFragment(HutManager), c.left);
        EXPECT_EQ(save().ManagerInfo_Save()->size(), c.hired || c.owned ? 1u : 0u);
        EXPECT_EQ(M::HasManager(HutManager), c.hired || c.owned);
        // Asks for at least one context, not an exact number: a speed event follows a hire when
        // the hut's speed bonus changes, and an earlier case may have set it already.
        EXPECT_EQ(Published<ManagerAnimContext>(heard).size() >= 1, c.hired);
        ASSERT_FALSE(changes.all.empty());
        EXPECT_EQ(changes.all.back().EventType, PropChangeType::ManagerFragment);
    }
}

TEST_F(ManagerTest, HiringInTheHall) {
    EXPECT_EQ(M::GetManagerUnlockPrice(), BigNum("500"));
    // Created before the hire, so it hears the whole sequence that is checked below.
    Heard<AnimStartEvent> heard;
    M::AddManager(HutManager, true);

    ManagerDetailInfo* m = M::GetManager(HutManager);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Level, 1);
    EXPECT_EQ(m->TarArea, StandardLayout::Harvest);
    EXPECT_TRUE(m->SkinIDList.empty());
    EXPECT_EQ(m->InUseSkinID, 0);
    EXPECT_TRUE(M::HasManager(std::string(StandardLayout::Harvest)));

    // Its level-1 bonuses on the hut: cash 10, speed 5, one worker more than the level's two.
    EXPECT_EQ(Hut().managerCashAddition, 10);
    EXPECT_EQ(Hut().managerSpeedAddition, 5);
    EXPECT_EQ(Hut().managerWorker, 1);
    // The level gives two workers and the bonus one more, which takes the id after the last one.
    EXPECT_EQ(Ids(Hut().workers), (std::vector<int>{101000, 101001, 101002}));
    EXPECT_EQ(Hut().workers[2].areaID, StandardLayout::Harvest);

    auto managers = Published<ManagerAnimContext>(heard);
    // The order matters: the manager is shown first and the speed change follows. The cash and
    // worker bonuses bring no manager event of their own.
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[0].state, ManagerState::Show);
    EXPECT_EQ(managers[0].type, ManagerType::NormalManager);
    EXPECT_EQ(managers[0].ID, HutManager);
    EXPECT_EQ(managers[1].state, ManagerState::SpeedChange);
    EXPECT_EQ(managers[1].speedAddition, 5);
    EXPECT_EQ(managers[1].areaID, StandardLayout::Harvest);
    auto added = Published<ForestAnimContext>(heard);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].type, ForestAnimType::AddHarvest);
    // Compares addresses: the request must point at the worker in the saved list, not at a copy.
    EXPECT_EQ(added[0].worker, &Hut().workers[2]);
    ASSERT_NE(added[0].tree, nullptr);
    // The request names the forest of the chosen tree as its area, not the hut the worker belongs
    // to.
    EXPECT_EQ(added[0].areaID, added[0].tree->areaID);

    LogCapture log;
    M::AddManager(HutManager, true);  // owned: never a second record
    EXPECT_EQ(save().ManagerInfo_Save()->size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "owned already"));

    // Gives false where the area has its manager already, true when it hires one, and false again
    // for an area that no manager serves.
    EXPECT_FALSE(M::UnlockAreaManager(StandardLayout::Harvest));
    EXPECT_TRUE(M::UnlockAreaManager(StandardLayout::Planter));
    EXPECT_TRUE(M::HasManager(PlanterManager));
    EXPECT_FALSE(M::UnlockAreaManager("nowhere"));
}

TEST_F(ManagerTest, LevelUp) {
    // Raising a manager who is not owned must neither hire nor fail.
    M::LvUpManager(HutManager, 1);  // not owned: nothing
    EXPECT_FALSE(M::HasManager(HutManager));
    M::AddManager(HutManager, false);
    Heard<AnimStartEvent> heard;
    M::LvUpManager(HutManager, 1);
    EXPECT_EQ(M::GetManager(HutManager)->Level, 2);
    // The bonuses of level 2 replace those of level 1: cash is 15 and not 10 + 15, speed 10 and
    // not 5 + 10.
    EXPECT_EQ(Hut().managerCashAddition, 15);
    EXPECT_EQ(Hut().managerSpeedAddition, 10);
    auto managers = Published<ManagerAnimContext>(heard);
    // Here too the manager's own event comes first, then the speed change that results from it.
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[0].state, ManagerState::LevelUp);
    EXPECT_EQ(managers[1].state, ManagerState::SpeedChange);
}

// ---- Level rows ----

TEST_F(ManagerTest, LevelRowLookupClamps) {
    const ManagerConfig& hut = *M::GetManagerConfig(HutManager);
    struct Case {
        int level;
        int sub;
        int row;  // level of the row found; 0 for none
    };
    // Levels below 1 give row 1 and levels above 10 give row 10, so 99 finds level 10. The sub id
    // is not clamped: the hut's rows have no sub id 2, so that lookup finds nothing.
    const Case cases[] = {{0, 0, 1}, {-3, 0, 1}, {4, 0, 4}, {10, 0, 10}, {11, 0, 10}, {99, 0, 10}, {3, 2, 0}};
    for (const Case& c : cases) {
        const ManagerLevelConfig* row = M::GetManagerLevelConfig(hut, c.level, c.sub);
        EXPECT_EQ(row ? row->level : 0, c.row) << c.level << "/" << c.sub;
    }
    // Unknown ids are answered with null, so callers have to check before they read a row.
    EXPECT_EQ(M::GetManagerConfig(1), nullptr);
    EXPECT_EQ(M::GetManagerSkinConfig(1), nullptr);
}

TEST_F(ManagerTest, RowsByPorterKindFollowTheRoute) {
    const ManagerConfig& forklift = *M::GetManagerConfig(ForkliftManager);
    // The rest rests on this: the kind of porter on the route decides which group of level rows
    // applies.
    ASSERT_EQ(Route(2).type, UIPorterType::Forklift);
    EXPECT_EQ(M::GetAreaSubID(forklift), 2);
    // A manager whose rows are not split by porter kind gets 0.
    EXPECT_EQ(M::GetAreaSubID(*M::GetManagerConfig(HutManager)), 0);
    M::AddManager(ForkliftManager, false);
    // The expected sum is worked out from the configuration, so changed balance numbers do not
    // break the test. The filter on sub id 2 matters, since a level 1 row for another porter kind
    // must not be counted.
    int capacity = 0;
    for (const ManagerLevelConfig& row : forklift.infos)
        if (row.level == 1 && row.areaSubId == 2)
            for (const TypeValue& b : row.buffs)
                if (b.type == "capacity") capacity += std::stoi(b.value);
    EXPECT_EQ(M::GetManagerAddition(ForkliftManager, ManagerEffectType::capacity), capacity);
    EXPECT_EQ(Route(2).managerCapacity, capacity);
}

// ---- Bonuses ----

TEST_F(ManagerTest, BonusesPerBuffType) {
    struct Case {
        const char* what;
        const char* area;
        ManagerEffectType type;
        const char* value;
        // Reads the area's field when called, which is after the hire; a plain value in the table
        // would be taken before it.
        std::function<int()> field;
    };
    const Case cases[] = {
        {"cash", StandardLayout::Harvest, ManagerEffectType::cash, "25",
         [this] { return Hut().managerCashAddition; }},
        {"speed", StandardLayout::Porters[4], ManagerEffectType::speed, "7",
         [this] { return Route(4).managerSpeedAddition; }},
        {"worker", StandardLayout::Planter, ManagerEffectType::worker, "1",
         [this] { return PlanterHut().managerWorker; }},
        {"capacity", StandardLayout::Porters[3], ManagerEffectType::capacity, "3",
         [this] { return Route(3).managerCapacity; }},
        {"machine", StandardLayout::CuttingStrip2, ManagerEffectType::machine, "88",
         [this] { return Cutter(StandardLayout::CuttingStrip2).skinID; }},
    };
    int id = 590100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second bonus of the same type is 0 and must change nothing. The id is raised first,
        // so the cases use 590101 and up and do not collide.
        const int manager = AddManagerRow(c.area, {Buff(c.type, c.value), Buff(c.type, "0")}, ++id);
        Heard<AnimStartEvent> heard;
        Heard<AreaEvent> areaEvents;
        M::AddManager(manager, false);
        EXPECT_EQ(c.field(), std::stoi(c.value));
        EXPECT_EQ(M::GetManagerAddition(manager, c.type), std::stoi(c.value));
        // A bonus must not spill over: the four other types have to stay at 0 for this manager.
        for (ManagerEffectType other :
             {ManagerEffectType::cash, ManagerEffectType::speed, ManagerEffectType::worker,
              ManagerEffectType::capacity, ManagerEffectType::machine})
            if (other != c.type) {
                EXPECT_EQ(M::GetManagerAddition(manager, other), 0) << ToString(other);
            }

        auto managers = Published<ManagerAnimContext>(heard);
        // A speed event is expected for the speed bonus and for no other type; the other hires
        // must not announce one.
        const bool speedChange = managers.size() == 2 && managers[1].state == ManagerState::SpeedChange;
        EXPECT_EQ(speedChange, c.type == ManagerEffectType::speed);
        // Likewise a skin event belongs to the machine bonus alone, where the value 88 is the new
        // skin and not an amount.
        const bool skinEvent =
            !areaEvents.all.empty() && areaEvents.all.back().type == CommonEventType::ChangeSkin;
        EXPECT_EQ(skinEvent, c.type == ManagerEffectType::machine);
        if (skinEvent) {
            EXPECT_EQ(areaEvents.all.back().areaID, StandardLayout::CuttingStrip2);
            EXPECT_EQ(areaEvents.all.back().skinID, 88);
        }
        if (c.type == ManagerEffectType::worker) {
            EXPECT_EQ(PlanterHut().workers.size(), 3u);
            EXPECT_EQ(Published<ForestAnimContext>(heard).at(0).type, ForestAnimType::AddPlanter);
        }

        // Applying the same bonuses again changes and publishes nothing.
        Heard<AnimStartEvent> again;
        Heard<AreaEvent> againArea;
        // The bonuses are worked out anew and match what the area already holds, so there is
        // nothing to announce. This makes the call harmless to repeat.
        M::ChangeAreaManagerAddition(manager);
        EXPECT_TRUE(again.all.empty());
        EXPECT_TRUE(againArea.all.empty());
    }
}

TEST_F(ManagerTest, WorkerBonusAppendsWorkersAfterTheLastIdEachToItsOwnTree) {
    // Three workers F, F + 1, F + 2 at a level of quantity 3 (level 5), and a bonus of 2.
    Hut().level = 5;
    // Brings the list up to the 3 workers of level 5. Without this worker the gap to the level's
    // quantity would be filled as well, and more than the bonus's two would be added.
    Worker& third = Hut().workers.emplace_back();
    third.ID = 101002;
    third.areaID = StandardLayout::Harvest;
    const int manager = AddManagerRow(StandardLayout::Harvest, {Buff(ManagerEffectType::worker, "2")});
    Heard<AnimStartEvent> heard;
    M::AddManager(manager, false);
    EXPECT_EQ(Ids(Hut().workers), (std::vector<int>{101000, 101001, 101002, 101003, 101004}));
    auto added = Published<ForestAnimContext>(heard);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].worker->ID, 101003);
    EXPECT_EQ(added[1].worker->ID, 101004);
    for (const ForestAnimContext& a : added) {
        EXPECT_EQ(a.type, ForestAnimType::AddHarvest);
        ASSERT_NE(a.tree, nullptr);
        // An id below 1 means that no worker has taken the tree. It still holds after the hire, so
        // the request by itself does not claim the tree.
        EXPECT_LT(a.tree->workerID, 1);
    }
}

TEST_F(ManagerTest, WorkerBonusOnAPorterRouteCopiesTheFirstPorter) {
    // With the level's two porters present, the bonus is the one reason for a third.
    config().Carrier_Configs[0].quantity = 2;  // the carriers' route at level 1 holds its two porters
    const int manager = AddManagerRow(StandardLayout::Porters[1], {Buff(ManagerEffectType::worker, "1")});
    Heard<AnimStartEvent> heard;
    M::AddManager(manager, false);
    PorterDetailInfo& route = Route(1);
    ASSERT_EQ(route.stevedores.size(), 3u);
    // The new porter gets the next id and takes its capacity and born area from the first one. The
    // reference stays good as long as the list does not grow again.
    const Stevedore& s = route.stevedores[2];
    EXPECT_EQ(s.ID, 302002);
    EXPECT_EQ(s.areaID, StandardLayout::Porters[1]);
    EXPECT_EQ(s.state, UIStevedoreState::Free);
    EXPECT_EQ(s.max, 4);
    EXPECT_EQ(s.bornAreaID, "born_porterArea_02");
    EXPECT_FALSE(s.isOriginTarArea);
    EXPECT_EQ(s.tarAreaID, StandardLayout::LogStorage);  // the first area of the route's start region
    EXPECT_EQ(s.fromAreaID, "s2003");                    // ... and of its end region
    auto walks = Published<PorterAnimContext>(heard);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].type, PorterAnimType::WalkToWaitPlace);
    // As with the hut's workers, the request points at the saved porter and the saved route
    // themselves.
    EXPECT_EQ(walks[0].stevedore, &s);
    EXPECT_EQ(walks[0].detailInfo, &route);
    EXPECT_FALSE(walks[0].isOriginTarArea);
    EXPECT_EQ(walks[0].areaID, StandardLayout::Porters[1]);
}

TEST_F(ManagerTest, ASmallerWorkerBonusRemovesNoWorker) {
    const int manager = AddManagerRow(StandardLayout::Harvest, {});
    const int skin = AddSkinRow(manager, 591001, {Buff(ManagerEffectType::worker, "2")});
    // The order is fixed: hire, then give the skin, then put it on. Putting on a skin that the
    // manager does not have does nothing.
    M::AddManager(manager, false);
    M::AddManagerSkin(manager, skin);
    M::ChangeManagerSkin(manager, skin);
    // Two workers of the level and two of the skin's bonus.
    EXPECT_EQ(Hut().workers.size(), 4u);
    M::ChangeManagerSkin(manager, 0);
    EXPECT_EQ(Hut().managerWorker, 0);
    // The bonus falls back to 0, but the four workers stay: a smaller bonus stops adding and takes
    // nobody away.
    EXPECT_EQ(Hut().workers.size(), 4u);
}

TEST_F(ManagerTest, CashFactorOfAnArea) {
    // Without a manager the factor is 1, so gold multiplied by it is unchanged.
    EXPECT_FLOAT_EQ(M::GetManagerCashEffect(StandardLayout::Harvest), 1.0f);
    const int manager = AddManagerRow(
        StandardLayout::Harvest, {Buff(ManagerEffectType::cash, "25"), Buff(ManagerEffectType::cash, "50")});
    const int skin = AddSkinRow(manager, 591001, {Buff(ManagerEffectType::cash, "10")});
    M::AddManager(manager, false);
    M::AddManagerSkin(manager, skin);
    M::ChangeManagerSkin(manager, skin);
    // The two results differ on purpose of the test data: the factor takes 25 from the level and
    // 10 from the skin, giving 1 + 35 / 100, while the area's field sums 25 + 50 + 10.
    EXPECT_FLOAT_EQ(M::GetManagerCashEffect(StandardLayout::Harvest), 1.35f);  // the first cash bonus of each
    EXPECT_EQ(Hut().managerCashAddition, 85);                                  // every one of them
}

// ---- Skins and outfits ----

TEST_F(ManagerTest, OutfitSkinOnACuttingMachine) {
    CuttingDetailInfo& cutter = Cutter(StandardLayout::CuttingStrip1);
    // A value of its own makes it visible whether the event carries the machine's current skin
    // along with the outfit.
    cutter.skinID = 3;
    const int machineSkin = cutter.skinID;
    M::AddManager(CutterManager, false);
    // The skin is given before the listeners exist, so the events counted below come from putting
    // it on.
    M::AddManagerSkin(CutterManager, 520022);

    Heard<AnimStartEvent> heard;
    Heard<AreaEvent> areaEvents;
    M::ChangeManagerSkin(CutterManager, 520022);
    EXPECT_EQ(M::GetManager(CutterManager)->InUseSkinID, 520022);
    EXPECT_EQ(cutter.managerOutfit, "outfit_510011");
    EXPECT_EQ(M::GetManagerOutfitSkin(StandardLayout::CuttingStrip1), "outfit_510011");
    // One event carries both parts, the machine's unchanged skin and the manager's outfit. A bonus
    // that changed the machine's skin would show up as another.
    ASSERT_EQ(areaEvents.all.size(), 1u);
    EXPECT_EQ(areaEvents.all[0].type, CommonEventType::ChangeSkin);
    EXPECT_EQ(areaEvents.all[0].skinID, machineSkin);
    EXPECT_EQ(areaEvents.all[0].subSkinID, "outfit_510011");
    auto managers = Published<ManagerAnimContext>(heard);
    ASSERT_FALSE(managers.empty());
    EXPECT_EQ(managers[0].state, ManagerState::ChangeSkin);
    EXPECT_EQ(managers[0].skinID, 520022);

    // The same skin again, or one not bought: nothing.
    heard.all.clear();
    areaEvents.all.clear();
    M::ChangeManagerSkin(CutterManager, 520022);
    M::ChangeManagerSkin(CutterManager, 520021);
    M::ChangeManagerSkin(HutManager, 0);  // not owned
    EXPECT_TRUE(heard.all.empty());
    EXPECT_TRUE(areaEvents.all.empty());

    // Skin 0 stands for no skin. Taking the outfit off publishes one event again, and the lookup
    // then answers null.
    M::ChangeManagerSkin(CutterManager, 0);  // taken off
    EXPECT_EQ(cutter.managerOutfit, "");
    ASSERT_EQ(areaEvents.all.size(), 1u);
    EXPECT_EQ(areaEvents.all[0].subSkinID, "");
    EXPECT_TRUE(M::GetManagerOutfitSkin(StandardLayout::CuttingStrip1).IsNull());
}

// A hut takes no skin: its record stays as it was, yet both calls publish an event for the scene.
// The unknown area publishes nothing, which leaves two events for three calls.
TEST_F(ManagerTest, SkinsOfOtherAreaKinds) {
    Heard<AreaEvent> areaEvents;
    M::ChangeAreaSkin(StandardLayout::Harvest, 7);
    M::ChangeManagerOutfitSkin(StandardLayout::Harvest, "hat");
    M::ChangeAreaSkin("nowhere", 7);
    ASSERT_EQ(areaEvents.all.size(), 2u);
    EXPECT_EQ(areaEvents.all[0].skinID, 7);
    EXPECT_EQ(areaEvents.all[0].subSkinID, "");
    EXPECT_EQ(areaEvents.all[1].skinID, 0);
    EXPECT_EQ(areaEvents.all[1].subSkinID, "hat");
    EXPECT_EQ(Hut().skinID, 0);
    EXPECT_EQ(Hut().managerOutfit, "");
}

// ---- Mended faults ----

TEST_F(ManagerTest, ExtraWorkerWithoutAFreeTreeWaitsAtItsHut) {
    // Marks the trees of the forests as taken, so that no free one can be found for the extra
    // worker.
    for (auto& f : *save().ForestInfo_Save())
        for (Tree& t : f.second.trees) t.workerID = 5;
    EXPECT_EQ(M::GetFreeTree(), nullptr);
    Heard<AnimStartEvent> heard;
    M::AddManager(HutManager, false);
    // The worker is added to the hut all the same and stays Free. There is no tree to send it to,
    // so no request is published.
    ASSERT_EQ(Hut().workers.size(), 3u);
    EXPECT_EQ(Hut().workers[2].state, UIWorkState::Free);
    EXPECT_TRUE(Published<ForestAnimContext>(heard).empty());
}

TEST_F(ManagerTest, FreeTreeComesFromTheFirstForestsHoldingFour) {
    auto& forests = *save().ForestInfo_Save();
    auto it = forests.begin();
    for (Tree& t : it->second.trees) t.workerID = 5;
    // One free tree is fewer than the four the search wants, so it goes on to the second forest
    // and stops there. The index needs a forest of at least ten trees.
    it->second.trees[9].workerID = -1;  // one free in the first forest: the walk goes on
    // A single pick would say little about where the choice comes from, so twenty are made and
    // none may lie in the third forest.
    for (int i = 0; i < 20; ++i) {
        Tree* tree = M::GetFreeTree();
        ASSERT_NE(tree, nullptr);
        EXPECT_NE(tree->areaID, StandardLayout::Forest3);  // the second forest brought enough
        EXPECT_LT(tree->workerID, 1);
    }
}

TEST_F(ManagerTest, ExtraMembersOfAnEmptyListStartANewIdBlock) {
    Hut().workers.clear();
    M::AddManager(HutManager, false);  // two of the level and one of the bonus
    // With no last worker to count on from, the ids begin again at the start of the hut's block.
    EXPECT_EQ(Ids(Hut().workers), (std::vector<int>{101000, 101001, 101002}));

    // The same for porters: one for the level and one for the bonus make two, and neither has an
    // existing porter to copy.
    Route(1).stevedores.clear();
    config().Carrier_Configs[0].quantity = 1;
    const int manager = AddManagerRow(StandardLayout::Porters[1], {Buff(ManagerEffectType::worker, "1")});
    M::AddManager(manager, false);
    ASSERT_EQ(Route(1).stevedores.size(), 2u);
    const Stevedore& s = Route(1).stevedores[0];
    // The ids start at 301000 here, whereas the porters already on this route were numbered from
    // another block. The capacity comes from the configuration and the born area from the route.
    EXPECT_EQ(s.ID, 301000);
    EXPECT_EQ(s.bornAreaID, StandardLayout::LogStorage);  // the route's born pile
    EXPECT_EQ(s.max, config().Carrier_Configs[0].capacity);
    EXPECT_FALSE(s.isOriginTarArea);
    // The second new porter again takes the id after the one before it.
    EXPECT_EQ(Route(1).stevedores[1].ID, 301001);
}

}  // namespace
}  // namespace EventsTests
