#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AreaEvent.h"
#include "scene/GamePresenter.h"
#include "scene/SceneComponentTypes.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "support/ProductionTest.h"
#include "ui/meta/UIExtensionWindow.h"
#include "ui/production/AutoOrder.h"
#include "ui/production/OrderItem3.h"
#include "ui/production/UICuttingWindow.h"
#include "ui/production/UIHarvestWindow.h"
#include "ui/production/UIPeelingWindow.h"
#include "ui/production/UIPorterWindow.h"
#include "ui/production/UIReception2Window.h"

using namespace Brenlow::UI;
using TestSupport::Heard;

namespace {

// A new player on the shipped maps, with the tutorial switched off: the windows are reached by taps on
// the areas of the map's own layout, and every change goes through them.
class ProductionPlay : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        TestSupport::SimTest::SetUp();
        RegisterLangComponentTypes();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = *LangTextManager::IdOf("en");
        TestSupport::ProductionTest::CompleteTutorial();
        StartMap(1);
        kit = std::make_unique<TestSupport::WindowKit>();
    }

    // The map's layout as the map presenter reads it, and the game's start-up on it (as the map switch of
    // a confirmed expansion runs it again).
    void StartMap(int level) {
        Brenlow::Game::RegisterSceneComponentTypes();
        auto map =
            Engine::Resources::Load<Engine::Template>("Prefabs/Map/map0" + std::to_string(level) + ".prefab");
        ASSERT_TRUE(map);
        Engine::GameObject* root = map->Instantiate();
        Brenlow::Game::GamePresenter presenter;
        presenter.InitMapView(
            root->transform(),
            [&](const UIContextData& c, const Brenlow::Game::GamePresenter::ObjectMap&) { layout = c; });
        Engine::GameObject::Destroy(root);
        // The tutorial, switched off here, has a new player build the first peeling machine (with its piles).
        for (AreaInfo& a : layout.areaInfos)
            if (a.areaID.rfind("woodPeel_01", 0) == 0) a.level = std::max(a.level, 1);
        GameManager::I()->Initialize(layout);
        ASSERT_TRUE(GameManager::I()->InitializeOver());
    }
    std::string First(AreaType type, int cuttingKind = 0) const {
        for (const AreaInfo& a : layout.areaInfos)
            if (a.type == type && (cuttingKind == 0 || a.id == cuttingKind)) return a.areaID;
        return "";
    }

    UIContextData layout;
};

TEST_F(ProductionPlay, LumberjacksPeelingExpansionAndACutter) {
    // Level up the lumberjacks by holding their button.
    SetGold(5'000);
    const std::string hut = First(AreaType::Harvest);
    ASSERT_FALSE(hut.empty());
    auto* lumberjacks = TapArea<UIHarvestWindow>(AreaType::Harvest, hut, WindowID::WindowID_Harvest);
    ASSERT_NE(lumberjacks, nullptr);
    const size_t crew = save().HarvestInfo_Save()->TryGet(hut)->workers.size();
    Hold(*lumberjacks, "Container/DownRoot/DownBG/LvUpBtn", 1.0f);
    EXPECT_GE(lumberjacks->GetCurrentLv(), 5);
    EXPECT_GT(save().HarvestInfo_Save()->TryGet(hut)->workers.size(), crew);
    kit->Screenshot("Play_1_lumberjacks");
    ASSERT_TRUE(Tap(*lumberjacks, "Container/Close"));
    kit->Wait(0.3f);

    // Build the map's next peeling machine (the first stands on a new save, so this one is charged); the
    // build runs out and the machine stands.
    std::string peeler;
    for (const auto& [id, p] : *save().PeelingInfo_Save())
        if (p.level < 1 && peeler.empty()) peeler = id;
    ASSERT_FALSE(peeler.empty());
    const BigNum buildPrice(std::string_view(config().GetPeelingConfig(1)->priceValue));
    SetGold(std::stoll(buildPrice.ToValueStr()) + 100);
    auto* peeling = TapArea<UIPeelingWindow>(AreaType::Peeling, peeler, WindowID::WindowID_Peeling);
    ASSERT_NE(peeling, nullptr);
    kit->Screenshot("Play_2_peeling_build");
    ASSERT_TRUE(Tap(*peeling, "Container/DownRoot/UnlockBtn"));
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100));
    PeelingDetailInfo& machine = *save().PeelingInfo_Save()->TryGet(peeler);
    EXPECT_EQ(machine.state, UIBuildingState::Build);
    kit->Wait(0.3f);
    AdvanceSeconds(machine.buildTotalTime + 1);
    kit->Wait(2.0f);
    EXPECT_EQ(machine.state, UIBuildingState::Unlock);

    // Meet the expansion: the porters to their level through their window, and the stock the next level
    // asks for.
    const ProgressionConfig& next = *config().GetProgressionConfig(2);
    int need = 0;
    if (!next.upgradeCondition.empty()) need = std::stoi(next.upgradeCondition[0].value);
    for (const auto& [id, route] : *save().PorterInfo_Save()) {
        if (route.type != UIPorterType::Stevedore) continue;
        SetGold(1'000'000);
        auto* porters = TapArea<UIPorterWindow>(AreaType::Porter, id, WindowID::WindowID_Porter);
        ASSERT_NE(porters, nullptr);
        Hold(*porters, "Container/DownRoot/DownBG/LvUpBtn", 0.15f * static_cast<float>(need));
        EXPECT_GE(route.level, need) << id;
        ui().CloseWindow(WindowID::WindowID_Porter);
        kit->Wait(0.3f);
    }
    for (const StringKeyValue& price : next.upgradePrice) {
        if (price.key == "100001") SetGold(std::stoll(price.value));
        if (price.key == "101002")
            for (const std::string& id : save().RegionToAreaDic()[UIRegionType::PeeledLog_1])
                if (StorageDetailInfo* s = save().StorageInfo_Save()->TryGet(id); s && !s->props.empty()) {
                    s->props[0].num = std::stoi(price.value);
                    break;
                }
    }
    AdvanceSeconds(1);
    ui().ShowWindow(WindowID::WindowID_Extension);
    auto* expansion = Loaded<UIExtensionWindow>(WindowID::WindowID_Extension);
    ASSERT_NE(expansion, nullptr);
    kit->Wait(1.1f);
    kit->Screenshot("Play_3_expansion");
    ASSERT_TRUE(expansion->m_ConfirmBtn->interactable());
    Heard<AreaEvent> events;
    ASSERT_TRUE(Tap(*expansion, "Panel/Confirm"));
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 2);
    ASSERT_FALSE(events.all.empty());
    EXPECT_EQ(events.all.back().type, CommonEventType::Extension);
    kit->Step(3);

    // The next map, and its first batten cutter, built for free.
    StartMap(2);
    const std::string cutter = First(AreaType::Cutting, UICuttingWindow::StripKind);
    ASSERT_FALSE(cutter.empty());
    auto* cutting = TapArea<UICuttingWindow>(AreaType::Cutting, cutter, WindowID::WindowID_Cutting);
    ASSERT_NE(cutting, nullptr);
    kit->Screenshot("Play_4_cutter_free");
    ASSERT_TRUE(Tap(*cutting, "Container/DownRoot/UnlockBtn"));
    EXPECT_EQ(save().CuttingInfo_Save()->TryGet(cutter)->state, UIBuildingState::Build);
}

// On the second map a tap on the reception opens its orders with the level's free lines; a finished order
// is collected from its row, and the sales manager's tab offers him.
TEST_F(ProductionPlay, TheReceptionOfTheSecondMap) {
    Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", 2);
    StartMap(2);
    const std::string desk = First(AreaType::Reception);
    ASSERT_FALSE(desk.empty());
    OrderInfo order;
    order.id = "1709805600990";
    order.characterID = 500101;
    order.orderID = config().OrderRandom_Configs.front().id;
    order.state = UIOrderState::Complete;
    order.productList.push_back(ProductInfo{PropsHelper::PROPID_WOOD_PLANK, 6, 6});
    order.totalAmount = BigNum(480);
    order.fame = 2;
    save().CompleteOrderInfo_Save()->try_emplace(std::string(order.id), order);
    SetGold(0);

    auto* reception = TapArea<UIReception2Window>(AreaType::Reception, desk, WindowID::WindowID_Reception);
    ASSERT_NE(reception, nullptr);
    EXPECT_TRUE(reception->OrdersTabShown());
    EXPECT_EQ(reception->m_EmptyBtnText->text(), "There are <color=red>2</color> order slots left");
    OrderItem3* row = reception->RowOf("1709805600990");
    ASSERT_NE(row, nullptr);
    kit->Screenshot("Play_5_reception");
    AdvanceSeconds(1);
    const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*row->m_RewardBtn->gameObject());
    kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), "480");
    EXPECT_TRUE(save().CompleteOrderInfo_Save()->empty());

    ASSERT_TRUE(Tap(*reception, "Container/Tabs/Right"));
    EXPECT_TRUE(reception->autoOrder->m_BtnList->activeSelf());
    kit->Screenshot("Play_6_sales_manager");
}

}  // namespace
