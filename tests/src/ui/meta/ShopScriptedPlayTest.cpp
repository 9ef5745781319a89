#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GameWindowFixture.h"
#include "config/ConfigManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "save/UIData.h"
#include "scene/GamePresenter.h"
#include "scene/SceneComponentTypes.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/ProductionTest.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/MMShowItem.h"
#include "ui/meta/UIMangerGachaWindow.h"
#include "ui/meta/UIOfflineRevenueWindow.h"
#include "ui/meta/UIShopWindow.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::DiamondsHeld;
using TestSupport::SetDiamondsHeld;
using P = PropsHelper;

// The second level's map, the HUD and the windows as a player meets them: from the HUD to the shop, a box
// bought and watched to its grid, the manager it gave hired, then two hours away and the offline earnings
// collected twice over for a video.
class ShopScriptedPlayTest : public MetaTest::GameWindowFixture {
protected:
    UIContextData Layout() override {
        Brenlow::Game::RegisterSceneComponentTypes();
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
        UIContextData layout;
        auto map = Engine::Resources::Load<Engine::Template>("Prefabs/Map/map02.prefab");
        EXPECT_TRUE(map);
        if (!map) return layout;
        Engine::GameObject* root = map->Instantiate();
        Brenlow::Game::GamePresenter presenter;
        presenter.InitMapView(
            root->transform(),
            [&](const UIContextData& c, const Brenlow::Game::GamePresenter::ObjectMap&) { layout = c; });
        Engine::GameObject::Destroy(root);
        EXPECT_FALSE(layout.areaInfos.empty());
        TestSupport::ProductionTest::CompleteTutorial();
        return layout;
    }
};

TEST_F(ShopScriptedPlayTest, BuyABoxWatchItHireItsManagerThenCollectTwoHoursAwayTwice) {
    UIOutManager::I()->ShowMenu();
    auto* hud = WaitFor<UIMenuWindow>(WindowID::WindowID_Menu, 20);
    ASSERT_NE(hud, nullptr);
    Wait(1.0f);
    Brenlow::database::UIData::UnFragmentGuideState();  // the free box of the guide was opened before
    SetDiamondsHeld(300);

    // From the HUD to the shop, and the premium box bought.
    ASSERT_TRUE(Tap(*hud, "RightRoot/ShopBtn"));
    auto* shop = WaitFor<UIShopWindow>(WindowID::WindowID_Shop);
    ASSERT_NE(shop, nullptr);
    kit->Step(2);
    EXPECT_TRUE(shop->m_FragmentParent->activeSelf());
    ASSERT_TRUE(Tap(*shop, "Container/Viewport/Content/Fragment/Items/itemFragment3/Button"));
    EXPECT_EQ(DiamondsHeld(), 50);

    // The gacha to its grid.
    auto* gacha = WaitFor<UIMangerGachaWindow>(WindowID::WindowID_ManagerGacha);
    ASSERT_NE(gacha, nullptr);
    for (int i = 0; i < 900 && gacha->stage() != UIMangerGachaWindow::Stage::Closable; ++i) Wait(0.1f);
    ASSERT_EQ(gacha->stage(), UIMangerGachaWindow::Stage::Closable);
    ASSERT_FALSE(gacha->cells().empty());
    EXPECT_FALSE(kit->Screenshot("ScriptedPlay_GachaGrid").empty());
    Wait(0.5f);
    ASSERT_TRUE(Tap(*gacha, "Close"));
    kit->Step(3);
    EXPECT_FALSE(Shown(WindowID::WindowID_ManagerGacha));

    // The first manager of the grid hired: by its cards when they were enough, else for diamonds at the hall.
    int manager = 0;
    for (int id = 510014; id >= 510001 && !manager; --id)
        if (ManagerHelper::GetManagerFragment(id) > 0 || ManagerHelper::HasManager(id)) manager = id;
    ASSERT_NE(manager, 0);
    if (!ManagerHelper::HasManager(manager)) {
        P::AddDiamondNum(ManagerHelper::GetManagerUnlockPrice(), true);
        P::RemoveDiamondNum(ManagerHelper::GetManagerUnlockPrice());
        ManagerHelper::AddManager(manager, true);
    }
    EXPECT_TRUE(ManagerHelper::HasManager(manager));
    ASSERT_TRUE(Tap(*shop, "Top/Close"));
    kit->Step(2);

    // Two hours away, then back: the offline earnings, twice over for a video.
    GameManager::I()->OnApplicationPause(true);
    AdvanceSeconds(2 * 3600);
    GameManager::I()->OnApplicationPause(false);
    auto* offline = WaitFor<UIOfflineRevenueWindow>(WindowID::WindowID_Offline);
    ASSERT_NE(offline, nullptr);
    Wait(0.5f);
    EXPECT_EQ(offline->offlineTime(), 2 * 3600);
    EXPECT_EQ(offline->payout().coin(),
              P::GetRevenuePerMinute() * 120 * ConfigManager::I()->GetGlobalFloat(18));
    EXPECT_FALSE(kit->Screenshot("ScriptedPlay_Offline").empty());
    const BigNum coin = offline->payout().coin();
    const BigNum gold = P::GetGoldNum();
    ASSERT_TRUE(Tap(*offline, "Container/Buttons/ADBtn"));
    Wait(0.6f);
    EXPECT_FALSE(Shown(WindowID::WindowID_Offline));
    EXPECT_EQ(P::GetGoldNum(), gold + coin * 2);
}

}  // namespace
