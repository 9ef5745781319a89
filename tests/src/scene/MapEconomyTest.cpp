#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Debuger.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "scene/GamePresenter.h"
#include "scene/SceneComponentTypes.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/ProductionTest.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::Game::GamePresenter;

// The economy on the shipped level-1 map's areas: a new save, the game's start-up and frame loop at 10
// frames a second, the scene's answers one to two seconds a step, and a player who seats every guest.
class MapEconomyTest : public TestSupport::SimTest {
protected:
    // The level goes into PlayerPrefs before the prefab is loaded. A function that returns a value
    // cannot use ASSERT macros, so a failed load is recorded and an empty layout returned, which
    // the caller's own assertion then stops on.
    UIContextData ReadMap(int level) {
        Brenlow::Game::RegisterSceneComponentTypes();
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
        auto map =
            Engine::Resources::Load<Engine::Template>("Prefabs/Map/map0" + std::to_string(level) + ".prefab");
        EXPECT_TRUE(map);
        UIContextData layout;
        if (!map) return layout;
        Engine::GameObject* root = map->Instantiate();
        GamePresenter presenter;
        // The layout has to be copied out inside the callback, as the map instance is destroyed
        // before this function returns.
        presenter.InitMapView(root->transform(),
                              [&](const UIContextData& c, const GamePresenter::ObjectMap&) { layout = c; });
        Engine::GameObject::Destroy(root);
        return layout;
    }

    // Count of the first prop stored in the area, or -1 when the area has no saved entry or no
    // props, which keeps "nothing there" apart from a count of 0.
    int Stored(const std::string& area) {
        const StorageDetailInfo* info = save().StorageInfo_Save()->TryGet(area);
        return info && !info->props.empty() ? info->props[0].num : -1;
    }
};

TEST_F(MapEconomyTest, TenMinutesOnTheLevelOneFloorFellLogsPeelThemAndEarn) {
    UIContextData layout = ReadMap(1);
    ASSERT_FALSE(layout.areaInfos.empty());
    // Past the tutorial, which has the player build the first peeling machine (with its two piles).
    for (AreaInfo& area : layout.areaInfos)
        if (area.areaID.rfind("woodPeel_01", 0) == 0) area.level = std::max(area.level, 1);
    TestSupport::ProductionTest::CompleteTutorial();
    GameManager::I()->Initialize(layout);
    ASSERT_TRUE(GameManager::I()->InitializeOver());
    Debuger::EnableDebugLog(false);
    ProfitManager::I()->CheckAfterInitialize();
    auto* scene = TestSupport::SceneStandIn::Create(10);
    scene->Delay(UIAnimType::Forest, 15);
    const BigNum startGold = PropsHelper::GetGoldNum();

    int moved = 0;
    for (int s = 1; s <= 600; ++s) {
        // Ten frames of 100 ms make one second, so s counts seconds; the wall clock and the frame
        // time must advance by the same amount.
        for (int f = 0; f < 10; ++f) {
            Engine::WallClock::Advance(100);
            Step(1, 0.1f);
        }
        // Guests are gathered before the first tap, so a tap that changes the waiting orders
        // cannot upset the loop over them.
        std::vector<OrderInfo*> guests;
        for (auto& [id, order] : *save().WaitingOrderInfo_Save())
            if (order.state == UIOrderState::WalkingOrder) guests.push_back(&order);
        for (OrderInfo* guest : guests) scene->TapCustomer(guest);
        if (s % 30 == 0) scene->TapGoldPile();
        // The peak is kept, not the last count, because peeling uses the logs up again; the -1 of
        // a missing storage never beats the starting 0.
        moved = std::max(moved, Stored("logStorage_01"));
    }
    EXPECT_FALSE(scene->Requests(UIAnimType::Forest).empty());
    EXPECT_FALSE(scene->Requests(UIAnimType::Porter).empty());
    EXPECT_FALSE(scene->Requests(UIAnimType::Peeling).empty());
    EXPECT_GT(moved, 0) << "no log reached the log storage";
    EXPECT_GT(PropsHelper::GetGoldNum(), startGold);
}

}  // namespace
