/*
 * Runs the whole game for ten minutes, then restarts it and checks that the forest comes back as
 * it was. ForestScene::Take reads the piles, tree clips and workers from the live presenter and
 * the tree states from the save, giving one snapshot before the restart and one after. Listeners
 * count the fellings and plantings that ended, and RestoredLook ties each saved tree state to the
 * clip a reload must show.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/BigNum.h"
#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "core/TimeUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/ForestDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/Tree.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/GameRun.h"
#include "support/ProductionTest.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UITreeState;

namespace {

// Counts the active children of the pile's look, so it measures what is drawn and not what is
// stored. A pile without a look counts as 0.
int UnitsShown(const BaseSaveArea* pile) {
    int n = 0;
    if (Engine::Transform* look = pile->GetWoodGroup())
        for (int i = 0; i < look->childCount(); ++i) n += look->GetChild(i)->gameObject()->activeSelf();
    return n;
}

// What the forest and the piles show, with the saved states behind them.
struct ForestScene {
    std::map<std::string, int> pileUnits;  // by storage key
    std::map<std::string, int> pileCapacity;
    std::map<std::string, UITreeState> treeState;  // saved, by tree key
    std::map<std::string, std::string> treeLook;   // the tree's clip, or "hidden"
    std::set<std::string> workers;                 // ids of the field workers on the map

    // Needs a started game, since it goes straight through GameControl's instance. The presenter's
    // map mixes kinds of objects, and the casts pick out piles, pile groups and trees; other kinds
    // are passed over.
    static ForestScene Take() {
        ForestScene s;
        GamePresenter* presenter = GameControl::instance->GetGamePresenter();
        for (const auto& [key, res] : presenter->GetBaseVarResMap()) {
            if (auto* pile = dynamic_cast<BaseSaveArea*>(res)) {
                s.pileUnits[key] = UnitsShown(pile);
                s.pileCapacity[key] = pile->GetMaxSaveCount();
            }
            if (auto* group = dynamic_cast<BaseSaveAreaGroup*>(res))
                for (const BaseSaveArea* pile : group->areas()) {
                    // A group has one storage key for several piles, so units and capacity are
                    // summed under it, starting from the zero a new map entry holds.
                    s.pileUnits[key] += UnitsShown(pile);
                    s.pileCapacity[key] += pile->GetMaxSaveCount();
                }
            if (auto* tree = dynamic_cast<Tree*>(res)) {
                Engine::SkeletonAnimation* body = tree->skeleton();
                s.treeLook[key] = body->gameObject()->activeSelf() ? TestSupport::Clip(body) : "hidden";
            }
        }
        for (auto& [id, forest] : *SaveInfoManager::I()->ForestInfo_Save())
            for (const auto& tree : forest.trees) s.treeState[tree.key] = tree.state;
        for (const auto& [id, worker] : presenter->GetWorkerMap()) s.workers.insert(id);
        return s;
    }
};

// The look a tree is restored in from its saved state (before its step under way moves on).
const char* RestoredLook(UITreeState state) {
    switch (state) {
        case UITreeState::CouldCut:
            return "idle_level2";
        case UITreeState::Space:
        case UITreeState::WaitForPlant:
            return "idle_level3";
        // While planting is under way the restored tree's body is switched off, so there is no
        // clip to compare.
        case UITreeState::Planting:
            return "hidden";
        case UITreeState::Growing:
            return "idle_level1";
        default:
            return nullptr;  // a chop or fell under way: its damage look
    }
}

// The level-1 game as it runs.
class ForestScenario : public TestSupport::GameRun {};

TEST_F(ForestScenario, TenMinutesOfFellingAndPlantingFillThePilesEarnGoldAndReloadAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The listeners have to exist before the first frame below, or early events would go
    // uncounted.
    TestSupport::Heard<AnimStartEvent> requests;
    TestSupport::Heard<AnimEndEvent> answers;
    const BigNum startGold = Brenlow::UI::PropsHelper::GetGoldNum();

    int mostLogsShown = 0;
    for (int s = 0; s < 600; ++s) {
        for (int f = 0; f < 10; ++f) Frame();
        const ForestScene now = ForestScene::Take();
        // The peak is kept because logs can leave the pile again, and it may stand empty at the
        // end.
        mostLogsShown = std::max(mostLogsShown, now.pileUnits.at("tree_logArea_01"));
    }

    int fells = 0, plantings = 0;
    // Other animations end on the same event, so the cast keeps only those with a forest context.
    // A null context is dropped too.
    for (const AnimEndEvent& e : answers.all)
        if (auto* forest = dynamic_cast<ForestAnimContext*>(e.context.get())) {
            fells += forest->type == ForestAnimType::CuttingDownTree;
            plantings += forest->type == ForestAnimType::StartPlanting;
        }
    EXPECT_GT(fells, 5) << "lumberjacks fell trees";
    EXPECT_GT(plantings, 2) << "planters plant";
    EXPECT_GT(mostLogsShown, 0) << "logs reach the forest's pile";
    EXPECT_GT(Brenlow::UI::PropsHelper::GetGoldNum(), startGold);
    // Every pile shows its saved stock.
    const ForestScene before = ForestScene::Take();
    for (auto& [key, info] : *SaveInfoManager::I()->StorageInfo_Save()) {
        if (!before.pileUnits.count(key) || info.props.empty()) continue;
        // A pile draws no more than it has room for: with a stock of 40 and a capacity of 30 it
        // shows 30. Only the first prop of a storage is compared.
        EXPECT_EQ(before.pileUnits.at(key), std::min(info.props[0].num, before.pileCapacity.at(key))) << key;
    }
    TestSupport::SaveScreenshot("map01_forest_after_10_minutes");

    // No frame runs between the first snapshot and the restart, so the saved state should match it
    // exactly.
    Restart();
    ASSERT_TRUE(Restored());
    const ForestScene after = ForestScene::Take();
    EXPECT_EQ(after.pileUnits, before.pileUnits);
    EXPECT_EQ(after.treeState, before.treeState);
    EXPECT_EQ(after.workers, before.workers);
    for (const auto& [key, state] : after.treeState) {
        // Looks are checked against the saved state and not against the earlier snapshot, as a
        // tree may have been in the middle of a clip then. States without a fixed look return null
        // and are skipped.
        if (const char* look = RestoredLook(state)) {
            EXPECT_EQ(after.treeLook.at(key), look) << key;
        }
    }
}

}  // namespace
