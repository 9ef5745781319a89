/*
 * Boots the game and steps it frame by frame to check the order of its start-up, a switch to
 * another map and a map that cannot be made. Run steps the engine until a condition holds, keeping
 * a set of named yes-or-no facts for each frame and the first frame in which each fact held. The
 * tests then reason about frame numbers, with help from a probe that notes the state of the game
 * at the moment the zoom listeners are called. Start-up failures are collected through a handler,
 * so a test can assert that there were none or look at the one it expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ICameraState.h"
#include "core/StartupFailure.h"
#include "core/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "events/MMEventManager.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/SaveInfoManager.h"
#include "scene/AreaControl.h"
#include "scene/BaseControl.h"
#include "scene/ClickControl.h"
#include "scene/CuttingControl.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GestureControl.h"
#include "scene/PeelingControl.h"
#include "scene/PorterControl.h"
#include "scene/SpeedControl.h"
#include "scene/StorageControl.h"
#include "scene/TreeControl.h"
#include "scene/service/BubbleControl.h"
#include "scene/service/ManagerControl.h"
#include "scene/service/MineControl.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/SpecialControl.h"
#include "scene/service/TransportControl.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialControl.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIMapLoadingWindow.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::ProfitManager;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UIManager;

namespace {

// What the zoom listeners were told, and what stood when they were.
struct ZoomProbe : ICameraState {
    // The starting values stand for a probe that was never called; a later call overwrites what an
    // earlier one noted, so the values belong to one known moment only while calls is 1.
    int calls = 0;
    size_t controls = 0;
    bool busFree = false;
    float progress = -1.0f;
    bool bounded = false;
    void OnCameraStateChange(Engine::Camera*, float) override {
        ++calls;
        controls = GameControl::instance ? GameControl::instance->GetControlList().size() : 0;
        busFree = !MMEventManager::StopMessage;
        progress = GameLayer::instance ? GameLayer::instance->GetLoadingProgress() : -1.0f;
        auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
        // Exact float equality is meant: the bounds count as set once the gesture control holds
        // the very top edge that the game root has.
        bounded = gesture && GameControl::instance && gesture->ltPos().y == GameControl::instance->LTPos.y;
    }
};

// The real game booted as the desktop program boots it, watched frame by frame.
class SceneStartupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
        // The handler captures the fixture, so TearDown has to replace it before the fixture goes
        // away.
        StartupFailure::SetHandler([this](const std::string& what) { failures.push_back(what); });
        StateManager::AddICameraStateCallback(&zoom);
    }
    void TearDown() override {
        // The probe is a member of the fixture, so it is taken off the listener list while it
        // still exists.
        StateManager::RemoveICameraStateCallback(&zoom);
        StartupFailure::SetHandler({});
        StartupFailure::Reset();
        EngineTest::TearDown();
    }

    // The facts of one frame, by name.
    std::map<std::string, bool> Facts() const {
        // In early frames any of these may still be null, so each fact tests its pointer first and
        // is then simply false.
        GameLayer* layer = GameLayer::instance;
        ProfitManager* profit = ProfitManager::Find();
        SaveInfoManager* save = SaveInfoManager::Find();
        UIManager* ui = UIManager::Find();
        // The bar facts compare for exact equality, so a progress between the steps, such as 0.6,
        // sets none of them, and neither does the -1 used while there is no layer.
        const float progress = layer ? layer->GetLoadingProgress() : -1.0f;
        UIMapLoadingWindow* window = layer ? layer->GetLoadingWindow() : nullptr;
        return {
            {"messages held", MMEventManager::StopMessage},
            {"production held", profit && profit->StopUpdate()},
            {"loading window", layer && layer->GetLoadingWindow()},
            {"bar 0", window && window->m_bar && window->m_bar->value() == 0.0f},
            {"data wipe checked", Engine::PlayerPrefs::HasKey(GameManager::ClearDataKey)},
            {"bar 0.4", progress == 0.4f},
            {"map", layer && layer->GetMap()},
            {"bar 0.8", progress == 0.8f},
            {"saves read", save && save->InitializeOver()},
            {"15 controls", GameControl::instance && GameControl::instance->GetControlList().size() == 15},
            {"zoom told", zoom.calls > 0},
            {"bar 1", progress == 1.0f},
            {"HUD", ui && ui->IsWindowShown(WindowID::WindowID_Menu)},
            {"after-load checks", Engine::PlayerPrefs::HasKey(Brenlow::UI::UIOutManager::CompensationKey)},
        };
    }
    // Steps until `done` or the frame limit, noting the first frame each fact held and each frame's facts.
    template <class Done>
    void Run(Done done, int limit = 400) {
        // The condition is tested before each step, so nothing is stepped if it already holds.
        // Reaching the limit is not a failure in itself; callers assert afterwards that they got
        // what they waited for. Frame numbers start again at 0 in each call while the list of
        // frames keeps growing, so First gives an index into it only for facts first seen during
        // the first call.
        for (int frame = 0; frame < limit && !done(); ++frame) {
            Step();
            frames.push_back(Facts());
            for (const auto& [name, value] : frames.back())
                if (value && !first.contains(name)) first[name] = frame;
        }
    }
    // Gives -1 for a fact that never held, which callers must rule out before using the result as
    // an index.
    int First(const std::string& fact) const {
        auto it = first.find(fact);
        return it == first.end() ? -1 : it->second;
    }

    std::vector<std::string> failures;
    ZoomProbe zoom;
    std::vector<std::map<std::string, bool>> frames;
    std::map<std::string, int> first;
};

bool After(const std::map<std::string, bool>& f) {
    return f.at("after-load checks");
}

TEST_F(SceneStartupTest, TheStartUpRunsInItsOrderFromTheLoadingWindowToTheAfterLoadChecks) {
    GameStartup::Boot();
    // The test for an empty list comes first because back() may not be called before a frame has
    // been noted.
    Run([&] { return !frames.empty() && After(frames.back()) && !frames.back().at("loading window"); });
    // The message is only put together when the assertion fails, so failures[0] is not read from
    // an empty list.
    ASSERT_TRUE(failures.empty()) << failures[0];
    ASSERT_FALSE(frames.empty());
    // Tells a finished start-up from a Run that merely used up its frame limit.
    ASSERT_TRUE(After(frames.back()));

    // Each step's first frame comes no earlier than the one before it.
    const std::vector<std::string> order = {
        "messages held", "loading window", "bar 0",       "data wipe checked", "bar 0.4", "map",
        "bar 0.8",       "saves read",     "15 controls", "zoom told",         "bar 1",   "HUD"};
    // Steps may share a frame, so neighbours are compared with "no later than". The check that
    // each step happened also makes the indexes used further down valid.
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_GE(First(order[i]), 0) << order[i] << " never happened";
        if (i > 0) {
            EXPECT_LE(First(order[i - 1]), First(order[i])) << order[i - 1] << " / " << order[i];
        }
    }
    // The map comes a frame after it is asked for, the saves only once the templates are in.
    EXPECT_LT(First("bar 0.4"), First("map"));
    // Here sharing a frame is not allowed.
    EXPECT_LT(First("map"), First("saves read"));

    // When the zoom listeners were told (once), the controls were made, the bus ran again and the camera
    // had its bounds, and the bar was still on its way to 0.8.
    EXPECT_EQ(zoom.calls, 1);
    EXPECT_EQ(zoom.controls, 15u);
    EXPECT_TRUE(zoom.busFree);
    EXPECT_TRUE(zoom.bounded);
    EXPECT_FLOAT_EQ(zoom.progress, 0.8f);

    // Messages were held from the first frame until the saves were read; production until the window
    // closed, when the after-load checks ran; a desktop game owes no compensation, so it runs from there.
    const int closed = static_cast<int>(std::find_if(frames.begin() + First("bar 1"), frames.end(),
                                                     [](const auto& f) { return !f.at("loading window"); }) -
                                        frames.begin());
    for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
        // Checks both directions: if the saves are first read in frame 12, messages must be held
        // in frames 0 to 11 and free from 12 on.
        EXPECT_EQ(frames[f].at("messages held"), f < First("saves read")) << "frame " << f;
        // If production was never held, First gives -1, so the check starts at frame 0 and fails
        // there.
        if (f >= First("production held") && f < closed) {
            EXPECT_TRUE(frames[f].at("production held")) << "frame " << f;
        }
    }
    EXPECT_LT(First("HUD"), closed);
    EXPECT_EQ(First("after-load checks"), closed);
    // Goes on past the closing to see that production stays free: with the window closed in frame
    // 40, frames up to 100 are noted.
    Run([&] { return frames.size() > static_cast<size_t>(closed) + 60; });
    for (size_t f = static_cast<size_t>(closed); f < frames.size(); ++f) {
        EXPECT_FALSE(frames[f].at("production held")) << "frame " << f;
    }

    // The fifteen controls in their fixed order.
    const std::vector<const std::type_info*> expected = {
        &typeid(TreeControl),      &typeid(StorageControl), &typeid(PorterControl),
        &typeid(CuttingControl),   &typeid(PeelingControl), &typeid(TransportControl),
        &typeid(ReceptionControl), &typeid(ManagerControl), &typeid(MineControl),
        &typeid(SpeedControl),     &typeid(SpecialControl), &typeid(BubbleControl),
        &typeid(TutorialControl),  &typeid(AreaControl),    &typeid(ClickControl)};
    const auto& list = GameControl::instance->GetControlList();
    // Has to be fatal, as the loop below uses the same index for both lists.
    ASSERT_EQ(list.size(), expected.size());
    // typeid on the dereferenced pointer compares the control's actual class and not the
    // BaseControl it is listed as.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(typeid(*list[i]), *expected[i]) << i;
}

TEST_F(SceneStartupTest, AMapSwitchReplacesTheRootWithoutTheFirstLoadChecks) {
    GameStartup::Boot();
    Run([&] { return !frames.empty() && After(frames.back()) && !frames.back().at("loading window"); });
    ASSERT_TRUE(failures.empty()) << failures[0];
    // These references do not keep their objects alive; they turn false once the object is
    // destroyed, which is how the end of the old root and map is seen below.
    Engine::Ref<GameControl> oldRoot(GameControl::instance);
    Engine::Ref<Engine::GameObject> oldMap(GameLayer::instance->GetMap());
    ASSERT_TRUE(oldRoot && oldMap);
    // This saw has no record on the first level, so finding one later proves that the new level's
    // areas were set up.
    EXPECT_EQ(SaveInfoManager::I()->CuttingInfo_Save()->count("cut_h_01"), 0u);

    // The expansion to level 2; a missing wipe marker shows whether the first-load check ran again.
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 2);
    Engine::PlayerPrefs::DeleteKey(GameManager::ClearDataKey);
    // The new level has to be in the preferences by now, as it decides which map is loaded.
    GameLayer::instance->SwitchMap();
    int mapsAtOnce = 0;
    Run([&] {
        Engine::Transform* parent = GameLayer::instance->m_GameTf.Get();
        // The condition runs before each step, so it doubles as a sampler: a highest count of 1
        // means the old and the new map were never seen side by side.
        mapsAtOnce = std::max(mapsAtOnce, parent->childCount());
        // Without the comparison with the old root, the wait could end at once on the controls of
        // the level being left.
        return GameControl::instance && GameControl::instance != oldRoot.Get() &&
               GameControl::instance->GetControlList().size() == 15 &&
               !GameLayer::instance->GetLoadingWindow();
    });
    ASSERT_TRUE(failures.empty()) << failures[0];
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(oldMap);
    EXPECT_EQ(mapsAtOnce, 1);
    ASSERT_NE(GameLayer::instance->GetMap(), nullptr);
    EXPECT_NE(GameLayer::instance->GetMap()->name().find("map02"), std::string::npos);
    // The first start-up writes this key, so its absence shows that the switch did not go through
    // that check again.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameManager::ClearDataKey));
    // The game's start-up ran again with the new level's areas.
    EXPECT_EQ(SaveInfoManager::I()->CuttingInfo_Save()->count("cut_h_01"), 1u);
    EXPECT_FALSE(MMEventManager::StopMessage);
}

TEST_F(SceneStartupTest, AMapThatCannotBeMadeIsToldAndHoldsNothing) {
    // A player past the first run (the one-time wipe would clear the level) on a level with no map.
    Engine::PlayerPrefs::SetInt(GameManager::ClearDataKey, 1);
    // The level number picks the map file: 9 leads to Prefabs/Map/map09.prefab, the path looked
    // for in the failure below.
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 9);
    // Made before the boot so that it is listening when the errors are logged.
    TestSupport::LogCapture log;
    GameStartup::Boot();
    Run([&] { return !failures.empty(); });
    // Thirty more frames give a repeated report time to arrive, so the count of one below means
    // the failure was told once and not on each frame.
    Step(30);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Prefabs/Map/map09.prefab"), std::string::npos) << failures[0];
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "the map Prefabs/Map/map09.prefab could not be made"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "SendLogException"));
    EXPECT_FALSE(MMEventManager::StopMessage);
    ProfitManager* profit = ProfitManager::Find();
    // Start-up may stop before the profit manager exists; if it does exist, it must not be left
    // holding production.
    EXPECT_TRUE(!profit || !profit->StopUpdate());
    EXPECT_EQ(GameLayer::instance->GetLoadingWindow(), nullptr);
    // The loading window is checked through the UI manager as well as the layer, so one that is
    // still on screen but forgotten by the layer would be noticed.
    EXPECT_FALSE(UIManager::I()->IsWindowShown(WindowID::WindowID_MapLoading));
    EXPECT_EQ(GameLayer::instance->GetMap(), nullptr);
}

}  // namespace
