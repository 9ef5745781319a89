#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/io/WallClock.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/LevelLabelSpacing.h"
#include "support/EngineTest.h"
#include "support/FullLevelMap.h"
#include "support/Screenshot.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMenuWindow.h"

using namespace Brenlow::Game;
using namespace Brenlow::UI;
using Modules::Core::touch::GestureControl;

namespace {

class FullLevelScenario : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        StartupFailure::Reset();
        EngineTest::TearDown();
    }
};

// The benchmarks' fully built map05: every window's levels bought through the windows themselves, every
// machine past its countdown and staffed, the open caves hired out, every worker and carrier of the save
// walking on the map.
TEST_F(FullLevelScenario, EveryAreaOfMap05LevelledThroughItsWindowPutsEveryWorkerPorterAndMachineToWork) {
    TestSupport::FullLevelMap map(*runtime, 5);
    std::string why;
    ASSERT_TRUE(map.Boot(&why)) << why;
    ASSERT_TRUE(map.BuildEverything(&why)) << why;
    EXPECT_EQ(map.LevelsLeft(), 0);
    for (int i = 0; i < 300; ++i) map.Frame();
    TestSupport::SaveScreenshot("map05_fully_built");

    SaveInfoManager* save = SaveInfoManager::I();
    GamePresenter* presenter = GameControl::instance->GetGamePresenter();
    size_t workers = 0, carriers = 0;
    for (const auto& [id, hut] : *save->HarvestInfo_Save()) {
        EXPECT_GE(hut.level, 1) << id;
        workers += hut.workers.size();
    }
    for (const auto& [id, planter] : *save->PlanterInfo_Save()) {
        EXPECT_GE(planter.level, 1) << id;
        workers += planter.workers.size();
    }
    auto machinesRun = [](const auto& set) {
        for (const auto& [id, m] : set) {
            EXPECT_EQ(m.state, UIBuildingState::Unlock) << id;
            EXPECT_GE(m.level, 1) << id;
            EXPECT_TRUE(m.mOperator) << id << " has its operator";
        }
        return set.size();
    };
    EXPECT_GT(machinesRun(*save->PeelingInfo_Save()), 0u);
    EXPECT_GT(machinesRun(*save->CuttingInfo_Save()), 0u);
    std::map<UIPorterType, int> kinds;
    for (const auto& [id, route] : *save->PorterInfo_Save()) {
        if (route.type != UIPorterType::Stevedore && route.type != UIPorterType::LogTruck &&
            route.type != UIPorterType::Forklift)
            continue;
        EXPECT_FALSE(route.stevedores.empty()) << id;
        carriers += route.stevedores.size();
        ++kinds[route.type];
    }
    // The routes the earlier levels brought, as the expansions left them: the log truck of level 3, the
    // carriers of level 1 that level 4 kept, the forklifts of levels 2 and 4.
    EXPECT_EQ(kinds[UIPorterType::LogTruck], 1);
    EXPECT_EQ(kinds[UIPorterType::Stevedore], 1);
    EXPECT_EQ(kinds[UIPorterType::Forklift], 4);
    int caves = 0;
    for (const MineralCaveDetailInfo& cave : *save->MineralCaveInfo_Save()) {
        if (cave.state != UIBuildingState::Unlock) continue;  // the later caves wait for train orders
        ++caves;
        EXPECT_GE(cave.level, 1) << cave.areaID;
        for (const MinerDetailInfo& miner : cave.workers) EXPECT_TRUE(miner.unlock) << cave.areaID;
    }
    EXPECT_GE(caves, 1) << "the first cave opened with a tap";
    EXPECT_GT(workers, 0u);
    EXPECT_GE(presenter->GetWorkerMap().size(), workers) << "every saved worker walks on the map";
    EXPECT_GE(presenter->GetPorterMap().size(), carriers) << "every porter, truck and forklift drives";

    // The crews' and carriers' level labels read on a phone: each is drawn unless it lies under or beside
    // the HUD, none runs into another or into the HUD, each stands 24 px high on the 1080 x 1920 screen,
    // and its outline sets it off from any ground at 3:1 or more.
    const Engine::Camera* view = GestureControl::m_Instance->GetGesTureCamera();
    const std::vector<Engine::Rect> cover = LevelLabelSpacing::HudCover(view);
    EXPECT_GE(cover.size(), 8u) << "the top bar and the HUD's buttons";
    auto underHud = [&](const Engine::Rect& box) {
        return std::any_of(cover.begin(), cover.end(),
                           [&](const Engine::Rect& c) { return c.Overlaps(box); });
    };
    auto luminance = [](Engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float pixelsPerUnit =
        static_cast<float>(Engine::Screen::height()) / (2.0f * view->orthographicSize());
    std::vector<Engine::Rect> drawn;
    int hidden = 0;
    for (Engine::TextMesh* label : LevelLabelSpacing::WalkingLabels(*presenter)) {
        Engine::Rect box;
        if (!label->gameObject()->activeInHierarchy() || !label->GetTextWorldBounds(box)) continue;
        EXPECT_EQ(label->enabled(), !underHud(box)) << label->text() << " at " << box.x << "," << box.y;
        if (!label->enabled()) {
            ++hidden;
            continue;
        }
        drawn.push_back(box);
        EXPECT_GE(box.height * pixelsPerUnit, 24.0f) << label->text();
        const float a = luminance(label->color()), b = luminance(label->outlineColor());
        EXPECT_GT(label->outlineWidth(), 0.0f) << label->text();
        EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 3.0f) << label->text();
    }
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_GT(hidden, 0) << "some crew works under the HUD in this view";
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << i << " " << j;

    // Dragged as far down as it goes, the view shows the bottom of the map (the caves, the train and the
    // manager hall) above the HUD's bottom buttons rather than under them.
    for (int i = 0; i < 12; ++i) {
        Engine::InputScript drag;
        drag.Down(0, {540, 500}).Frame().MoveTo(0, {540, 1500}, 8).Frame(4).Up(0).Frame();
        Engine::Input::Play(drag);
        for (int f = 0; f < drag.frameCount(); ++f) map.Frame();
    }
    for (int i = 0; i < 40; ++i) map.Frame();
    TestSupport::SaveScreenshot("map05_bottom_of_the_map");
    GestureControl* gesture = GestureControl::m_Instance;
    ASSERT_NE(gesture, nullptr);
    const Engine::Camera* camera = gesture->GetGesTureCamera();
    const float mapBottom = gesture->rbPos().y - gesture->GetMaxOrthographicSize();
    const float mapBottomOnScreen = camera->WorldToScreenPoint({0, mapBottom, 0}).y;
    auto* hud = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    ASSERT_TRUE(hud && hud->GetExtensionBtn());
    const Engine::Rect button = TestSupport::WindowKit::ScreenRect(*hud->GetExtensionBtn()->gameObject());
    EXPECT_GT(button.height, 100.0f);
    EXPECT_LE(button.yMax(), mapBottomOnScreen + 1.0f) << "the expansion button covers the bottom of the map";
    EXPECT_LT(mapBottomOnScreen, 600.0f) << "the camera stopped short of the bottom";
}

}  // namespace
