#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/LogTruck.h"
#include "scene/actors/TrackWorker.h"
#include "sim/PlayerHelper.h"
#include "support/AnswerTally.h"
#include "support/FullLevelMap.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/Screenshot.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/UIExtensionWindow.h"

using namespace Brenlow::Game;
using namespace Brenlow::UI;

namespace {

// The porter actors on the map by kind.
std::map<std::string, int> PorterKinds() {
    std::map<std::string, int> kinds;
    for (const auto& [id, actor] : GameControl::instance->GetGamePresenter()->GetPorterMap()) {
        if (dynamic_cast<TrackWorker*>(actor)) ++kinds["on foot"];
        if (dynamic_cast<LogTruck*>(actor)) ++kinds["log truck"];
        if (dynamic_cast<Forklift*>(actor)) ++kinds["forklift"];
    }
    return kinds;
}

// A player from the first map to the last: each expansion met, opened from the HUD's button, confirmed on
// the window, the next map loaded behind the loading window, and a minute of play on it.
class ExpansionScenario : public TestSupport::GameRun {
protected:
    TestSupport::GamePlayer player{[this] { Frame(); }};

    // The expansion window, opened with a tap on the HUD's button and left to check the costs (once a
    // second).
    UIExtensionWindow* OpenFromTheHud() {
        auto* hud = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
        if (!hud || !hud->GetExtensionBtn()) return nullptr;
        Engine::WallClock::Advance(1000);  // past the click throttle
        player.Tap(*hud->GetExtensionBtn()->gameObject());
        for (int i = 0; i < 20 && !UIManager::I()->IsWindowShown(WindowID::WindowID_Extension); ++i) Frame();
        for (int i = 0; i < 12; ++i) Frame();
        return UIManager::I()->GetGameWindowScript<UIExtensionWindow>(WindowID::WindowID_Extension);
    }
};

TEST_F(ExpansionScenario, EachConfirmedExpansionLoadsTheNextMapBehindTheLoadingWindowAndPlayGoesOn) {
    TestSupport::FullLevelMap map(*runtime, 1);
    std::string why;
    ASSERT_TRUE(map.Boot(&why)) << why;
    TestSupport::AnswerTally carried;
    for (int next = 2; next <= 5; ++next) {
        SCOPED_TRACE("to level " + std::to_string(next));
        map.MeetExpansion();
        UIExtensionWindow* window = OpenFromTheHud();
        ASSERT_TRUE(window) << "the HUD's button opens the expansion";
        ASSERT_TRUE(window->CanLvUp()) << "the condition and the costs are met";
        Engine::WallClock::Advance(1000);
        player.Tap(*window->GetConfirmBtn()->gameObject());
        EXPECT_EQ(PlayerHelper::GetProgressionLevel(), next);

        // The loading window comes up over the old map; the new one is made behind it, then it goes.
        bool loadingShown = false;
        for (int i = 0; i < 600 && !TestSupport::FullLevelMap::Playable(next); ++i) {
            Frame();
            loadingShown = loadingShown || GameLayer::instance->GetLoadingWindow();
        }
        ASSERT_TRUE(TestSupport::FullLevelMap::Playable(next)) << "map0" << next << " runs";
        EXPECT_TRUE(loadingShown);
        EXPECT_FALSE(UIManager::I()->IsWindowShown(WindowID::WindowID_Extension));

        // A minute of play on the new map, whose carriers go on carrying; the routes of the level drive
        // on it: the log truck from level 3, the forklifts between the machines from level 4.
        carried.putDowns.clear();
        for (int f = 0; f < 600; ++f) Frame();
        EXPECT_GT(carried.PutDownsInAll(), 0) << "carriers put goods down on map0" << next;
        const std::map<std::string, int> kinds = PorterKinds();
        if (next >= 3) {
            EXPECT_EQ(kinds.count("log truck"), 1u);
        }
        if (next >= 4) {
            EXPECT_GE(kinds.count("forklift") ? kinds.at("forklift") : 0, 4);
        }
        TestSupport::SaveScreenshot("map0" + std::to_string(next) + "_after_expansion");
    }

    // The last level: the window shows its locked panel and no confirm.
    UIExtensionWindow* last = OpenFromTheHud();
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->GetConfirmBtn()->gameObject()->activeSelf());
    UIManager::I()->CloseWindowDirectly(WindowID::WindowID_Extension);

    // And the game starts again on the last map.
    Restart();
    ASSERT_TRUE(TestSupport::FullLevelMap::Playable(5) || [&] {
        for (int i = 0; i < 300 && !TestSupport::FullLevelMap::Playable(5); ++i) Frame();
        return TestSupport::FullLevelMap::Playable(5);
    }());
}

}  // namespace
