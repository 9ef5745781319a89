/*
 * Loads map layouts into the save and checks what the load creates, keeps and writes. A fresh
 * install gets default records for the areas of the layout; a later load compares the layout with
 * the save and adds what is missing. Several kinds of area draw their numbers from counters in
 * PlayerPrefs, so ids depend on the order in which areas are first seen. The tests change a layout
 * or the save between two loads and then compare memory with the file text, since some additions
 * reach their file later than others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using Engine::FileSystem;
using Engine::PlayerPrefs;
using TestSupport::StandardLayout;

class SaveDefaultsTest : public TestSupport::SimTest {
protected:
    static std::vector<int> Ids(const SaveList<Worker>& workers) {
        std::vector<int> out;
        for (const Worker& w : workers) out.push_back(w.ID);
        return out;
    }
    static std::vector<int> Ids(const SaveList<Stevedore>& porters) {
        std::vector<int> out;
        for (const Stevedore& s : porters) out.push_back(s.ID);
        return out;
    }
    static std::vector<int> TreeIds(const ForestDetailInfo& forest) {
        std::vector<int> out;
        for (const Tree& t : forest.trees) out.push_back(t.ID);
        return out;
    }
    // n must not exceed the number of trees, or the erase range would start past the end.
    static void KeepTrees(AreaInfo& forest, size_t n) {
        forest.trees.erase(forest.trees.begin() + static_cast<std::ptrdiff_t>(n), forest.trees.end());
    }
    // Returns a reference into the layout, so an assignment through it edits the map about to be
    // loaded. A caller that goes on to append areas should take a copy, since growing the list may
    // move its elements.
    static AreaInfo& Find(UIContextData& layout, const std::string& id) {
        for (AreaInfo& a : layout.areaInfos)
            if (a.areaID == id) return a;
        throw std::runtime_error("no area " + id);
    }
    // A file that cannot be read gives empty text, so a search in it finds nothing.
    std::string FileText(SaveInfoType type) {
        return FileSystem::ReadAllText(SaveInfoManager::GetSavePath(type)).value_or("");
    }
};

TEST_F(SaveDefaultsTest, AFreshInstallFromTheStandardLayout) {
    LoadLayout(StandardLayout::Build());
    ASSERT_TRUE(save().InitializeOver());
    // Read after the load yet compared for equality with the trees' plantTime, so the clock must
    // stand still between the two.
    const int64_t now = TimeUtility::GetCurrentTimestamp();

    // Huts: the level row's quantity of workers, numbered from the kind's counter.
    const HarvestDetailInfo* hut = save().GetHarvestAreaInfo(StandardLayout::Harvest);
    ASSERT_NE(hut, nullptr);
    // An id is a base for the kind, plus 1000 times the area's number, plus the place in the list:
    // the first hut gives 100000 + 1000 + 0 and + 1. Planters use 200000, porters 300000 and trees
    // no base, so the tree at place 4 of the third forest is 3004.
    EXPECT_EQ(Ids(hut->workers), (std::vector<int>{101000, 101001}));
    EXPECT_EQ(hut->workers[0].treeID, -1);
    EXPECT_EQ(hut->workers[0].state, UIWorkState::Free);
    EXPECT_TRUE(hut->managerOutfit.empty());
    EXPECT_EQ(Ids(save().GetPlanterAreaInfo(StandardLayout::Planter)->workers),
              (std::vector<int>{201000, 201001}));

    // Forests: every forest of a new save begins with the tutorial's weak trees.
    const int weak = config().GetGlobalInt(11);
    const int weakHp = config().GetGlobalInt(12);
    const int hp = config().GetTreeConfig(201001)->hp;
    for (auto [id, k] : {std::pair{StandardLayout::Forest1, 1},
                         {StandardLayout::Forest2, 2},
                         {StandardLayout::Forest3, 3}}) {
        const ForestDetailInfo* forest = save().GetForestAreaInfo(id);
        ASSERT_NE(forest, nullptr);
        ASSERT_EQ(forest->trees.size(), 10u);
        EXPECT_EQ(forest->ID, 201001);
        for (int i = 0; i < 10; ++i) {
            const Tree& t = forest->trees[static_cast<size_t>(i)];
            EXPECT_EQ(t.ID, 1000 * k + i);
            // Only the first trees of a forest are weak, as many as the setting says. maxHp
            // follows the lowered value, so a weak tree still starts at full health.
            EXPECT_EQ(t.hp, i < weak ? weakHp : hp) << id << " " << i;
            EXPECT_EQ(t.maxHp, t.hp);
            EXPECT_EQ(t.type, 201001);
            EXPECT_EQ(t.workerID, -1);
            EXPECT_EQ(t.plantTime, now);
            EXPECT_EQ(t.areaID, id);
        }
    }
    EXPECT_EQ(save().GetForestAreaInfo(StandardLayout::Forest1)->productStorageID, "tree_logArea_01");

    // Machines.
    const PeelingDetailInfo& peel2 = save().PeelingInfo_Save()->at(StandardLayout::Peeling2);
    // A peeling operator is numbered 1000 times its machine's number, here the second, while the
    // cutting operator below keeps id 0.
    EXPECT_EQ(peel2.mOperator->ID, 2000);
    EXPECT_EQ(peel2.resStorageID, "s20032");
    EXPECT_EQ(peel2.speedRatio, config().GetPeelingConfig(0)->speedRatio);
    const CuttingDetailInfo& cut = save().CuttingInfo_Save()->at(StandardLayout::CuttingStrip1);
    EXPECT_EQ(cut.ID, 230002);
    EXPECT_EQ(cut.mOperator->ID, 0);
    EXPECT_EQ(cut.speedRatio, config().GetCuttingLevelConfig(230002, 0)->speedRatio);
    EXPECT_EQ(*save().StorageToCuttingDic().TryGet("s2009"), StandardLayout::CuttingStrip1);

    // Storages: one item of the pile's product with the new capacity; none without a product.
    const ProgressionConfig& row = *config().GetProgressionConfig(1);
    // Input piles hold this flat size. A cutter's output pile holds what a full input pile yields,
    // hence the multiplication by the value in its config row. The other piles take their limit
    // from the progression row.
    const int pile = config().GetGlobalInt(6);
    struct Pile {
        const char* id;
        int prop;
        int max;
        UIBuildingState state;
    };
    const Pile piles[] = {
        {"tree_logArea_02", 101001, row.capLimitHarvest, UIBuildingState::Unlock},
        {"s2002", 101001, row.capLimitTrack, UIBuildingState::Unlock},
        {"s2003", 101001, pile, UIBuildingState::Locked},
        {"s2005", 101002, row.capLimitPeeling, UIBuildingState::Unlock},
        {"s2007", 101003, pile * config().GetCuttingConfig(230001)->brenlowValue, UIBuildingState::Locked},
        {"s20092", 101004, pile * config().GetCuttingConfig(230002)->brenlowValue, UIBuildingState::Locked},
        {"s2010", 101003, row.capLimitBrenlow1, UIBuildingState::Unlock},
        {"s2011", 101004, row.capLimitBrenlow2, UIBuildingState::Unlock},
    };
    for (const Pile& p : piles) {
        const StorageDetailInfo& s = save().StorageInfo_Save()->at(p.id);
        ASSERT_EQ(s.props.size(), 1u) << p.id;
        EXPECT_EQ(s.props[0].id, p.prop) << p.id;
        EXPECT_EQ(s.props[0].max, p.max) << p.id;
        EXPECT_EQ(s.props[0].num, 0);
        EXPECT_EQ(s.state, p.state) << p.id;
    }
    EXPECT_TRUE(save().StorageInfo_Save()->at(StandardLayout::TruckYard).props.empty());

    // Porter routes: porters walk between the first areas of their regions and start at a main storage.
    const PorterDetailInfo& truck = save().PorterInfo_Save()->at(StandardLayout::Porters[0]);
    EXPECT_EQ(truck.type, UIPorterType::LogTruck);
    ASSERT_EQ(Ids(truck.stevedores), (std::vector<int>{301000}));
    const Stevedore& t = truck.stevedores[0];
    EXPECT_EQ(t.max, config().GetLogTruckConfig(1)->capacity);
    EXPECT_EQ(t.tarAreaID, "tree_logArea_01");
    EXPECT_EQ(t.fromAreaID, "s2002");
    EXPECT_EQ(t.bornAreaID, "s2002");
    EXPECT_TRUE(t.isOriginTarArea);
    EXPECT_EQ(truck.state, UIBuildingState::Unlock);
    EXPECT_EQ(truck.id, 1);
    const PorterDetailInfo& trade = save().PorterInfo_Save()->at(StandardLayout::Porters[5]);
    ASSERT_EQ(Ids(trade.stevedores), (std::vector<int>{306000}));
    EXPECT_FALSE(trade.stevedores[0].isOriginTarArea);  // it starts in its loading region
    // Either product storage is a valid start, so the test does not tie itself to one of them.
    EXPECT_THAT(std::string(trade.stevedores[0].bornAreaID), ::testing::AnyOf("s2010", "s2011"));
    // Routes are listed under their region after the others.
    EXPECT_EQ(save().RegionToAreaDic().TryGet(UIRegionType::NommalPorter)->size(), 5u);

    // Caves, the train, the reception and the tasks.
    const MineralCaveInfoSet& caves = *save().MineralCaveInfo_Save();
    ASSERT_EQ(caves.size(), 2u);
    EXPECT_EQ(caves[0].id, 400001);
    EXPECT_EQ(caves[0].mineralId, 100005);
    EXPECT_EQ(caves[0].state, UIBuildingState::Locked);
    EXPECT_EQ(caves[0].animState, MineralCaveAnimState::Free);
    ASSERT_EQ(caves[0].workers.size(), 4u);
    EXPECT_EQ(caves[0].workers[3].id, 410004);
    EXPECT_EQ(caves[0].workers[3].caveID, 400001);
    const TrainDetailInfo& train = save().TrainDetailInfo_Save()->front();
    EXPECT_EQ(train.areaID, StandardLayout::Train);
    EXPECT_EQ(train.state, UIBuildingState::Locked);
    EXPECT_EQ(train.sortID, 1);
    EXPECT_EQ(save().ReceptionAreaID(), StandardLayout::Reception);
    ASSERT_EQ(save().TaskInfo_Save()->infos.size(), 3u);
    // The index is the row of the last task handed out, not of the next one: three tasks from row
    // 0 on end at row 2.
    EXPECT_EQ(save().TaskInfo_Save()->index, 2);
    EXPECT_EQ(save().TaskInfo_Save()->infos[0].id, config().Task_Configs[0].id);

    // Counters and files.
    for (auto [key, value] :
         {std::pair{"Harvest", 1}, {"Planter", 1}, {"Forest", 3}, {"Peeling", 2}, {"Porter", 6}})
        EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
    EXPECT_NE(FileText(SaveInfoType::Harveset).find("\"ID\":101001"), std::string::npos);
    EXPECT_NE(FileText(SaveInfoType::Forest).find("\"ID\":3009"), std::string::npos);
    EXPECT_NE(FileText(SaveInfoType::Porter).find("\"ID\":306000"), std::string::npos);
    EXPECT_NE(FileText(SaveInfoType::Storage).find("\"s20092\""), std::string::npos);
    EXPECT_NE(FileText(SaveInfoType::MineralCave).find("400002"), std::string::npos);
}

TEST_F(SaveDefaultsTest, WithTheFirstTutorialStepDoneNoTreeIsWeak) {
    // Has to be set before the load, because the trees get their health while the forests are
    // being created.
    PlayerPrefs::SetString("Tutorial_001", "value");
    LoadLayout(StandardLayout::Build());
    for (const Tree& t : save().GetForestAreaInfo(StandardLayout::Forest2)->trees)
        EXPECT_EQ(t.hp, config().GetTreeConfig(201001)->hp);
}

TEST_F(SaveDefaultsTest, ALoadOfTheSameLayoutAddsNothing) {
    LoadLayout(StandardLayout::Build());
    // The full file texts are kept for comparison, so a repeated load may not renumber, reorder or
    // duplicate anything in them.
    const std::string porters = FileText(SaveInfoType::Porter);
    const std::string forests = FileText(SaveInfoType::Forest);
    LoadLayout(StandardLayout::Build());
    ASSERT_TRUE(save().InitializeOver());
    EXPECT_EQ(PlayerPrefs::GetInt("Forest"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Porter"), 6);
    EXPECT_EQ(FileText(SaveInfoType::Porter), porters);
    EXPECT_EQ(FileText(SaveInfoType::Forest), forests);
    EXPECT_EQ(save().StorageInfo_Save()->size(), 20u);
}

TEST_F(SaveDefaultsTest, ALargerMapTopsTheSaveUp) {
    UIContextData small = StandardLayout::Build();
    // Drops the entries at places 1 and 2 of the area list, so it relies on the order in which the
    // standard layout lists its areas.
    small.areaInfos.erase(small.areaInfos.begin() + 1, small.areaInfos.begin() + 3);  // one forest only
    LoadLayout(small);
    ASSERT_TRUE(save().InitializeOver());
    // A manager serving a hut that the next map brings, wearing an outfit skin.
    ManagerDetailInfo manager;
    manager.ID = 510009;
    manager.TarArea = "workerHostel_02";
    manager.InUseSkinID = 520018;
    save().ManagerInfo_Save()->push_back(manager);
    // Written out so that the manager is not in memory alone when the next load starts.
    save().WriteSaveInfo(SaveInfoType::Manager);

    UIContextData big = StandardLayout::Build();
    AreaInfo hut2 = Find(big, StandardLayout::Harvest);
    hut2.areaID = "workerHostel_02";
    big.areaInfos.push_back(hut2);
    AreaInfo track = Find(big, StandardLayout::Porters[2]);
    track.areaID = "porterArea_07";
    track.porterType = UIPorterType::Track;
    big.areaInfos.push_back(track);
    AreaInfo pile = Find(big, "s2010");
    pile.areaID = "s2013";
    big.areaInfos.push_back(pile);
    LoadLayout(big);
    ASSERT_TRUE(save().InitializeOver());

    // The new hut draws the next number and wears its manager's outfit.
    const HarvestDetailInfo* added = save().GetHarvestAreaInfo("workerHostel_02");
    ASSERT_NE(added, nullptr);
    // The first load left the counter at 1, so this hut is number 2 and its workers start at
    // 100000 + 2000.
    EXPECT_EQ(Ids(added->workers), (std::vector<int>{102000, 102001}));
    EXPECT_EQ(added->managerOutfit, "outfit_510009");
    EXPECT_TRUE(save().GetHarvestAreaInfo(StandardLayout::Harvest)->managerOutfit.empty());
    // The new forests keep their trees' own kinds and know nothing of the tutorial.
    const ForestDetailInfo* forest = save().GetForestAreaInfo(StandardLayout::Forest2);
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(TreeIds(*forest).front(), 2000);
    // In a new save the trees take the forest's kind, 201001. A forest added to an existing save
    // leaves them the kind from the layout, here 0, with the health from that kind's row.
    EXPECT_EQ(forest->trees[0].type, 0);
    EXPECT_EQ(forest->trees[0].hp, config().GetTreeConfig(0)->hp);
    // A route without porters.
    const PorterDetailInfo& route = save().PorterInfo_Save()->at("porterArea_07");
    EXPECT_TRUE(route.stevedores.empty());
    EXPECT_EQ(route.speedRatio, 1.0);
    // A route without porters still uses up a number.
    EXPECT_EQ(PlayerPrefs::GetInt("Porter"), 7);
    // A pile added by a top-up is in memory, and reaches its file with the next storage write only.
    EXPECT_NE(save().StorageInfo_Save()->TryGet("s2013"), nullptr);
    EXPECT_EQ(FileText(SaveInfoType::Storage).find("s2013"), std::string::npos);
    // The new route waits for a later write as well, while the new hut is in its file right after
    // the load.
    EXPECT_EQ(FileText(SaveInfoType::Porter).find("porterArea_07"), std::string::npos);
    EXPECT_NE(FileText(SaveInfoType::Harveset).find("workerHostel_02"), std::string::npos);
}

TEST_F(SaveDefaultsTest, NewTreeSpotsOfASavedForest) {
    UIContextData six = StandardLayout::Build();
    KeepTrees(Find(six, StandardLayout::Forest1), 6);
    LoadLayout(six);
    // Renumber the saved forest from 2003, as an old save may be.
    ForestDetailInfo& saved = save().ForestInfo_Save()->at(StandardLayout::Forest1);
    for (size_t i = 0; i < saved.trees.size(); ++i) saved.trees[i].ID = 2003 + static_cast<int>(i);
    save().WriteSaveInfo(SaveInfoType::Forest);

    UIContextData eight = StandardLayout::Build();
    KeepTrees(Find(eight, StandardLayout::Forest1), 8);
    LoadLayout(eight);
    const ForestDetailInfo& grown = save().ForestInfo_Save()->at(StandardLayout::Forest1);
    // The two new trees take the thousand of the saved numbers plus their place in the list:
    // places 6 and 7 give 2006 and 2007, although the forest itself is number 1 and the fourth and
    // fifth trees already hold those numbers.
    EXPECT_EQ(TreeIds(grown), (std::vector<int>{2003, 2004, 2005, 2006, 2007, 2008, 2006, 2007}));
    EXPECT_EQ(grown.trees[7].key, "Key_7");
    EXPECT_EQ(grown.trees[7].hp, config().GetTreeConfig(201001)->hp);
    EXPECT_NE(FileText(SaveInfoType::Forest).find("\"Key_7\""), std::string::npos);

    // As many trees as the layout, but other keys: nothing is added.
    UIContextData renamed = StandardLayout::Build();
    AreaInfo& forest = Find(renamed, StandardLayout::Forest1);
    // The top-up goes by the count and not by the keys. Eight spots against eight saved trees
    // leave none to create, however the spots are named.
    KeepTrees(forest, 8);
    for (Tree& t : forest.trees) t.key = "other_" + t.key;
    LoadLayout(renamed);
    EXPECT_EQ(save().ForestInfo_Save()->at(StandardLayout::Forest1).trees.size(), 8u);
}

TEST_F(SaveDefaultsTest, TasksTopUpPastRowsOfEarlierLevels) {
    LoadLayout(StandardLayout::Build());
    TaskDetailInfo& tasks = *save().TaskInfo_Save();
    const std::vector<TaskConfig>& rows = config().Task_Configs;

    // One task left, at the last row: nothing to take, nothing written.
    tasks.infos.erase(tasks.infos.begin() + 1, tasks.infos.end());
    tasks.index = static_cast<int>(rows.size()) - 1;
    save().WriteSaveInfo(SaveInfoType::Task);
    const std::string before = FileText(SaveInfoType::Task);
    LoadLayout(StandardLayout::Build());
    EXPECT_EQ(save().TaskInfo_Save()->infos.size(), 1u);
    EXPECT_EQ(FileText(SaveInfoType::Task), before);

    // Two tasks at row 2, the player at level 2: rows of level 1 only are passed over.
    PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
    // Fetched again instead of going through the earlier reference, since the load may have
    // replaced the record.
    save().TaskInfo_Save()->index = 2;
    save().TaskInfo_Save()->infos.push_back(TaskInfo(rows[1]));
    save().WriteSaveInfo(SaveInfoType::Task);
    LoadLayout(StandardLayout::Build());
    const TaskDetailInfo& topped = *save().TaskInfo_Save();
    ASSERT_EQ(topped.infos.size(), 3u);
    // Repeats the search the load has to make: start at the row after index 2, pass rows limited
    // to a level below 2, and accept a row with -1, which has no limit. The table must hold an
    // acceptable row, or the loop would run off its end.
    size_t next = 3;
    while (rows[next].progLimit != -1 && rows[next].progLimit < 2) ++next;
    EXPECT_EQ(topped.infos[2].id, rows[next].id);
    // The index moves to the row that was taken, so the rows passed over are not looked at again.
    EXPECT_EQ(topped.index, static_cast<int>(next));
}

// On a second load the saved sortID gives way to the one on the map, for the train as well as for
// caves.
TEST_F(SaveDefaultsTest, ATrainMovedOnTheMapIsRewritten) {
    LoadLayout(StandardLayout::Build());
    UIContextData moved = StandardLayout::Build();
    Find(moved, StandardLayout::Train).sortID = 4;
    Find(moved, StandardLayout::Cave1).sortID = 5;
    LoadLayout(moved);
    EXPECT_NE(FileText(SaveInfoType::Train).find("\"sortID\":4"), std::string::npos);
    EXPECT_EQ(save().MineralCaveInfo_Save()->front().sortID, 5);  // in memory; the cave file waits
    EXPECT_EQ(FileText(SaveInfoType::MineralCave).find("\"sortID\":5"), std::string::npos);
}

TEST_F(SaveDefaultsTest, ABrokenLayoutStopsTheLoadBeforeAnyFile) {
    UIContextData broken = StandardLayout::Build();
    // The second machine's own input pile is s20032, so pointing it at s2003 makes the layout
    // inconsistent.
    Find(broken, StandardLayout::Peeling2).resStorageID = "s2003";
    TestSupport::LogCapture logs;
    LoadLayout(broken);
    EXPECT_FALSE(save().InitializeOver());
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "Layout area \"woodPeel_02\": its input pile \"s2003\""));
    // The layout has to be checked before the first write and the first counter. A load that
    // stopped halfway would leave a partial save and numbers already used up.
    EXPECT_FALSE(FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::Area)));
    EXPECT_EQ(PlayerPrefs::GetInt("Harvest"), 0);
}

}  // namespace
