#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "events/anim/ForestAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/ForestProduction.h"
#include "sim/PropsHelper.h"
#include "support/ProductionTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::UI::Worker;  // not the scene's, where a scene test's names are in sight too
using TestSupport::ProductionLayout;

class ForestTest : public TestSupport::ProductionTest {
protected:
    std::vector<ForestAnimContext*> Requests(ForestAnimType type) {
        std::vector<ForestAnimContext*> out;
        for (const auto& m : scene->Requests(UIAnimType::Forest))
            if (auto* c = dynamic_cast<ForestAnimContext*>(m.context.get()); c && c->type == type)
                out.push_back(c);
        return out;
    }
    // Every tree but the first `n` is an empty spot nobody plants (no planter pass runs).
    void KeepTrees(size_t n) {
        for (size_t i = n; i < Forest().trees.size(); ++i) Tree(i).state = UITreeState::Space;
    }
    StorageProp& LogPile() { return Pile(ProductionLayout::LogPile); }
    // Frames until the tree is down (or `limit` frames passed).
    int FellTree(const Brenlow::UI::Tree& tree, int limit = 20) {
        int frames = 0;
        while (tree.state != UITreeState::Space && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

// Trees that grew earliest are felled first; equal growth times go by id. Each free lumberjack of the hut
// takes the next one.
TEST_F(ForestTest, LumberjacksTakeTheEarliestGrownTrees) {
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    Tree(0).plantTime = now + 5;
    Tree(3).plantTime = now - 10;
    Tree(5).plantTime = now - 10;
    ASSERT_EQ(Harvest().workers.size(), 2u);
    rig->forest.StartCutTreeAnim(true);

    EXPECT_EQ(Tree(3).state, UITreeState::Cutting);
    EXPECT_EQ(Tree(3).workerID, Harvest().workers[0].ID);
    EXPECT_EQ(Tree(5).state, UITreeState::Cutting);
    EXPECT_EQ(Tree(5).workerID, Harvest().workers[1].ID);
    EXPECT_EQ(Harvest().workers[0].state, UIWorkState::Working);
    EXPECT_EQ(Harvest().workers[0].treeID, Tree(3).ID);
    const auto cuts = Requests(ForestAnimType::CuttingTree);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0]->tree, &Tree(3));
    EXPECT_EQ(cuts[0]->worker, &Harvest().workers[0]);
    EXPECT_EQ(cuts[0]->areaID, ProductionLayout::Forest);

    // Nobody is free any more: the next pass sends nobody.
    rig->forest.StartCutTreeAnim(true);
    EXPECT_EQ(Requests(ForestAnimType::CuttingTree).size(), 2u);
}

TEST_F(ForestTest, HitsFollowHitPointsAndDamage) {
    struct Case {
        int hp;
        bool fast;  // the developer switch multiplies the damage by 5
        size_t hits;
    } cases[] = {{40, false, 4}, {25, false, 3}, {10, false, 1}, {40, true, 1}, {60, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << (c.fast ? " fast" : ""));
        scene->ClearRecord();
        KeepTrees(1);
        Tree(0).state = UITreeState::CouldCut;
        Tree(0).hp = Tree(0).maxHp = c.hp;
        TestHelper::UseTestHarvestPlanter = c.fast;
        rig->forest.StartCutTreeAnim(true);
        FellTree(Tree(0));
        TestHelper::UseTestHarvestPlanter = false;
        EXPECT_EQ(Tree(0).state, UITreeState::Space);
        // The assignment and one request per hit that left hit points.
        EXPECT_EQ(Requests(ForestAnimType::CuttingTree).size(), c.hits);
        EXPECT_EQ(Requests(ForestAnimType::CuttingDownTree).size(), 1u);
    }
}

TEST_F(ForestTest, AFelledTreePaysAndStoresItsLog) {
    KeepTrees(1);
    Harvest().managerCashAddition = 25;
    const BigNum before = PropsHelper::GetGoldNum();
    rig->forest.StartCutTreeAnim(true);
    FellTree(Tree(0));

    // Gold 4 of the hut's level, times 1.25 for the manager; the request shows 4 times the 4 hits.
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(5));
    const auto down = Requests(ForestAnimType::CuttingDownTree);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0]->coin, BigNum(16));
    EXPECT_EQ(LogPile().num, 1);
    EXPECT_EQ(rig->forest.PromisedLogs(ProductionLayout::LogPile), 0);
    EXPECT_EQ(Tree(0).hp, 0);
    EXPECT_EQ(Tree(0).workerID, -1);
    EXPECT_EQ(Harvest().workers[0].state, UIWorkState::Free);
    EXPECT_EQ(Harvest().workers[0].treeID, -1);
}

// The last hit promises a log to the pile; with the pile full, counting the promised logs, the tree waits
// (a notice that gets no answer) until the retry finds room.
TEST_F(ForestTest, AFullLogPileHoldsTheTreeUntilThereIsRoom) {
    KeepTrees(1);
    Tree(0).hp = 10;
    LogPile().num = LogPile().max - 1;
    rig->storagePreLoad.insert_or_assign(ProductionLayout::LogPile, 1);
    rig->forest.StartCutTreeAnim(true);
    Step(3);
    EXPECT_EQ(Tree(0).state, UITreeState::WaitForCutDown);
    EXPECT_EQ(Requests(ForestAnimType::WaitCutting).size(), 1u);
    EXPECT_EQ(Harvest().workers[0].state, UIWorkState::Working);

    rig->forest.StarCuttingDownTreeAnim(false);
    EXPECT_EQ(Tree(0).state, UITreeState::WaitForCutDown);  // still no room

    rig->storagePreLoad.insert_or_assign(ProductionLayout::LogPile, 0);
    rig->forest.StarCuttingDownTreeAnim(false);
    EXPECT_EQ(Tree(0).state, UITreeState::CuttingDown);
    const auto down = Requests(ForestAnimType::CuttingDownTree);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0]->coin, BigNum(16));  // shown for the full tree: 4 gold times maxHp 40 / damage 10
    FellTree(Tree(0));
    EXPECT_EQ(LogPile().num, LogPile().max);
    EXPECT_EQ(Harvest().workers[0].state, UIWorkState::Free);
}

// One room test per forest: two waiting trees and room for one both start; the pile stays at its
// capacity, and both lumberjacks are paid.
TEST_F(ForestTest, TheRetryStartsEveryWaitingTreeOfAForestWithRoom) {
    KeepTrees(2);
    for (size_t i = 0; i < 2; ++i) {
        Tree(i).state = UITreeState::WaitForCutDown;
        Tree(i).hp = 0;
        Tree(i).workerID = Harvest().workers[i].ID;
        Harvest().workers[i].state = UIWorkState::Working;
        Harvest().workers[i].treeID = Tree(i).ID;
    }
    LogPile().num = LogPile().max - 1;
    const BigNum before = PropsHelper::GetGoldNum();
    rig->forest.StarCuttingDownTreeAnim(false);
    EXPECT_EQ(rig->forest.PromisedLogs(ProductionLayout::LogPile), 2);
    FellTree(Tree(1));
    EXPECT_EQ(Tree(0).state, UITreeState::Space);
    EXPECT_EQ(LogPile().num, LogPile().max);
    EXPECT_EQ(rig->forest.PromisedLogs(ProductionLayout::LogPile), 0);
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(8));
}

// Planting takes the planter's time; every tree then grows for the first tree row's time, whatever its
// kind, and comes back with the hit points of its own kind.
TEST_F(ForestTest, PlantersReplantAndTreesGrowBack) {
    KeepTrees(0);
    Tree(1).type = 201005;  // 120 hit points, a growth time of its own that is not used
    for (size_t i = 2; i < Forest().trees.size(); ++i) Tree(i).state = UITreeState::Cutting;  // taken
    ASSERT_EQ(Planter().workers.size(), 2u);
    rig->forest.StartPlantTreeAnim(true);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Tree(i).state, UITreeState::WaitForPlant);
        EXPECT_EQ(Tree(i).workerID, Planter().workers[i].ID);
        EXPECT_EQ(Tree(i).seedTime, 8);
        EXPECT_EQ(Tree(i).plantTime, 8);
        EXPECT_EQ(Planter().workers[i].state, UIWorkState::Working);
    }
    Step(2);
    EXPECT_EQ(Tree(0).state, UITreeState::Planting);

    const BigNum before = PropsHelper::GetGoldNum();
    for (int s = 0; s < 7; ++s) rig->forest.MinusPlantingTime();
    rig->forest.StartGrowingAnim(false);
    EXPECT_EQ(Tree(0).state, UITreeState::Planting);  // one second left
    rig->forest.MinusPlantingTime();
    rig->forest.StartGrowingAnim(false);
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Tree(i).state, UITreeState::Growing);
        EXPECT_EQ(Tree(i).plantTime, now + 30);
        EXPECT_EQ(Tree(i).workerID, -1);
        EXPECT_EQ(Planter().workers[i].state, UIWorkState::Free);
    }
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(4));
    const auto growing = Requests(ForestAnimType::StartGrowing);
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[0]->coin, BigNum(2));

    AdvanceSeconds(29);
    rig->forest.StartEndGrowingAnim(true);
    EXPECT_EQ(Tree(1).state, UITreeState::Growing);
    AdvanceSeconds(1);
    rig->forest.StartEndGrowingAnim(true);
    EXPECT_EQ(Tree(0).state, UITreeState::CouldCut);
    EXPECT_EQ(Tree(0).hp, 40);
    EXPECT_EQ(Tree(1).state, UITreeState::CouldCut);
    EXPECT_EQ(Tree(1).hp, 120);
    EXPECT_EQ(Tree(1).maxHp, 120);
    EXPECT_EQ(Requests(ForestAnimType::EndGrowing).size(), 2u);
}

// A tree placed as a seedling has no planter: it grows once its countdown is over, without pay.
TEST_F(ForestTest, ASeedlingWithoutPlanterGrowsUnpaid) {
    Tree(0).state = UITreeState::Planting;
    Tree(0).workerID = -1;
    Tree(0).seedTime = 0;
    const BigNum before = PropsHelper::GetGoldNum();
    rig->forest.StartGrowingAnim(false);
    EXPECT_EQ(Tree(0).state, UITreeState::Growing);
    EXPECT_EQ(PropsHelper::GetGoldNum(), before);
}

TEST_F(ForestTest, APausingBubbleRestsTheLumberjackAndHoldsItsHut) {
    struct Case {
        const char* name;
        int eventRow;  // 0: the event is not live any more
        UIWorkState first;
        size_t assigned;
    } cases[] = {
        {"pausing", 610004, UIWorkState::Relax, 0},
        {"not pausing", 610008, UIWorkState::Working, 2},
        {"over", 0, UIWorkState::Working, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Worker& w : Harvest().workers) w = Worker{w.ID, w.areaID, UIWorkState::Free, -1, 0, ""};
        for (size_t i = 0; i < Forest().trees.size(); ++i) Tree(i).state = UITreeState::CouldCut;
        save().EventDetailInfo_Save()->clear();
        Worker& first = Harvest().workers[0];
        first.eventID = "bubble_1";
        if (c.eventRow)
            AddBubbleEvent("bubble_1", c.eventRow, ProductionLayout::Harvest, std::to_string(first.ID));
        rig->forest.StartCutTreeAnim(true);
        EXPECT_EQ(first.state, c.first);
        EXPECT_EQ(first.eventID.empty(), c.eventRow == 0);
        size_t working = 0;
        for (const Worker& w : Harvest().workers) working += w.state == UIWorkState::Working;
        EXPECT_EQ(working, c.assigned);
    }
}

TEST_F(ForestTest, TutorialStepsHoldTheForest) {
    Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_2");
    rig->forest.StartCutTreeAnim(true);
    EXPECT_EQ(Harvest().workers[0].state, UIWorkState::Free);
    Engine::PlayerPrefs::SetString("TutorialSaveKeyTul_2", "1");

    // While the first hits are taught, the tree takes no damage and the lumberjack keeps chopping.
    Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_3");
    KeepTrees(1);
    rig->forest.StartCutTreeAnim(true);
    Step(4);
    EXPECT_EQ(Tree(0).hp, 40);
    EXPECT_EQ(Tree(0).state, UITreeState::Cutting);
    EXPECT_EQ(Requests(ForestAnimType::CuttingTree).size(), 5u);

    Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_4");
    Tree(1).state = UITreeState::Space;
    rig->forest.StartPlantTreeAnim(true);
    EXPECT_EQ(Tree(1).state, UITreeState::Space);
}

TEST_F(ForestTest, AnswersForUnknownTreesChangeNothing) {
    rig->forest.CutTree(ProductionLayout::Forest, 999999);
    rig->forest.CuttingDownTree(ProductionLayout::Forest, Tree(0).ID + 100000);
    rig->forest.CutTree("no_forest", Tree(0).ID);
    rig->forest.PlantingTree(ProductionLayout::Forest, 999999);
    EXPECT_TRUE(scene->Requests().empty());
    EXPECT_EQ(LogPile().num, 0);
    EXPECT_EQ(Tree(0).state, UITreeState::CouldCut);
}

// The forests are searched in table order: a cuttable tree of the first forest goes before an earlier
// grown one of a later forest.
class ForestOrderTest : public TestSupport::SimTest {};

TEST_F(ForestOrderTest, TheFirstForestIsServedFirst) {
    TestSupport::ProductionTest::CompleteTutorial();
    LoadLayout(TestSupport::StandardLayout::Build());
    TestSupport::ProductionRig rig;
    ForestDetailInfo& first = *save().ForestInfo_Save()->TryGet(TestSupport::StandardLayout::Forest1);
    ForestDetailInfo& second = *save().ForestInfo_Save()->TryGet(TestSupport::StandardLayout::Forest2);
    second.trees[4].plantTime = first.trees[9].plantTime - 1000;
    for (size_t i = 0; i < 9; ++i) first.trees[i].state = UITreeState::Space;
    rig.forest.StartCutTreeAnim(true);
    EXPECT_EQ(first.trees[9].state, UITreeState::Cutting);
    EXPECT_EQ(second.trees[4].state, UITreeState::Cutting);  // the second lumberjack's
    EXPECT_EQ(second.trees[4].workerID, save().HarvestInfo_Save()->front().second.workers[1].ID);
}

// A tree look picked in the forest's window is saved with the forest; an unknown row, or the look it has,
// changes and saves nothing. The tutorial's first felling takes the tree down at once and saves it.
TEST_F(ForestTest, APickedTreeLookAndTheTutorialsFellingAreSavedWithTheForest) {
    const auto& kinds = ConfigManager::I()->Tree_Configs;
    ASSERT_GE(kinds.size(), 2u);
    const std::string file = SaveInfoManager::GetSavePath(SaveInfoType::Forest);
    auto saved = [&] { return Engine::FileSystem::ReadAllText(file).value_or(""); };
    Forest().skinID = kinds.front().id;
    struct Case {
        int skin;
        bool chosen;
        int shown;
    } cases[] = {{kinds.back().id, true, kinds.back().id},
                 {kinds.back().id, false, kinds.back().id},  // the look it has
                 {-7, false, kinds.back().id}};              // no such row
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        ASSERT_TRUE(Engine::FileSystem::Delete(file) || !Engine::FileSystem::FileExists(file));
        EXPECT_EQ(ForestProduction::ChooseSkin(Forest(), c.skin), c.chosen);
        EXPECT_EQ(Forest().skinID, c.shown);
        ASSERT_TRUE(SaveInfoManager::I()->SaveAll());
        EXPECT_EQ(saved().find("\"skinID\":" + std::to_string(c.shown)) != std::string::npos, c.chosen);
    }

    KeepTrees(1);
    Tree(0).state = UITreeState::CouldCut;
    ASSERT_TRUE(Engine::FileSystem::Delete(file));
    ForestProduction::FellAtOnce(Tree(0));
    EXPECT_EQ(Tree(0).state, UITreeState::CuttingDown);
    EXPECT_EQ(Tree(0).hp, 0);
    ASSERT_TRUE(SaveInfoManager::I()->SaveAll());
    EXPECT_TRUE(Engine::FileSystem::FileExists(file));
}

}  // namespace
