#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GestureControl.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/FullLevelMap.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/Screenshot.h"
#include "support/TutorialPlayer.h"
#include "support/TutorialStepsOn.h"
#include "tutorial/TutorialStep.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowID.h"
#include "ui/production/UILevelWindowBase.h"

// The whole game played from a new save: the tutorial followed where it points, and between its steps the
// player's own play: the areas levelled up through their windows whenever the gold is there, the map
// expanded from the HUD once the next level's conditions are met. Only what shows on the screen is tapped.

namespace {

using namespace Brenlow::UI;
using Brenlow::Game::GameControl;
using TestSupport::GamePlayer;
using TestSupport::TutorialPlayer;

class WholeGame : public TestSupport::GameRun {
protected:
    // The longest a shown tutorial step may leave the player nothing to tap.
    static constexpr float StallSeconds = 12.0f;

    // A tenth of a second of play.
    void Frame() {
        GameRun::Frame();
        now += 0.1f;
    }

    // What the player sees now, for a failure's message.
    std::string Screen() const {
        std::ostringstream s;
        UIManager* ui = UIManager::Find();
        s << "level " << PlayerHelper::GetProgressionLevel() << ", gold "
          << PropsHelper::GetGoldNum().ToString() << ", top window "
          << (ui ? ToString(ui->CurrentID()) : "none") << ", tutorial step "
          << ToString(TutorialPlayer::Running()) << ", " << static_cast<int>(now) << " s played, " << levelUps
          << " levels bought; steps shown:";
        for (const std::string& step : steps) s << " " << step;
        return s.str();
    }

    // The areas whose level window a tap on the map opens, in the order a player works through them.
    static std::vector<std::pair<std::string, WindowID>> Areas() {
        std::vector<std::pair<std::string, WindowID>> out;
        SaveInfoManager* save = SaveInfoManager::I();
        auto add = [&](auto* set, WindowID id) {
            if (set)
                for (const auto& [areaID, info] : *set) out.emplace_back(areaID, id);
        };
        add(save->HarvestInfo_Save(), WindowID::WindowID_Harvest);
        add(save->PlanterInfo_Save(), WindowID::WindowID_Planter);
        if (PorterInfoSet* porters = save->PorterInfo_Save())
            for (const auto& [areaID, info] : *porters)
                if (info.type == UIPorterType::Stevedore || info.type == UIPorterType::Forklift ||
                    info.type == UIPorterType::LogTruck)
                    out.emplace_back(areaID, WindowID::WindowID_Porter);
        add(save->PeelingInfo_Save(), WindowID::WindowID_Peeling);
        add(save->CuttingInfo_Save(), WindowID::WindowID_Cutting);
        return out;
    }

    // The gold the next expansion asks, once the rest of what its window lists is there (the porters'
    // level): the player then saves it up rather than spending it.
    static BigNum ExpansionReserve() {
        const ProgressionConfig* next =
            ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel() + 1);
        if (!next) return BigNum(0);
        int need = 0;
        for (const StringKeyValue& c : next->upgradeCondition)
            if (c.key == "porter") need = std::stoi(c.value);
        bool ready = false;
        for (const auto& [id, route] : *SaveInfoManager::I()->PorterInfo_Save())
            ready = ready || route.level >= need;
        if (!ready) return BigNum(0);
        for (const StringKeyValue& price : next->upgradePrice)
            if (price.key == "100001") return BigNum(std::string_view(price.value));
        return BigNum(0);
    }

    // One turn of the player's own play: the next area's window opened from the map and levelled up as
    // far as the gold shown allows (keeping what the expansion asks), then closed.
    void LevelUpNextArea() {
        const auto areas = Areas();
        if (areas.empty()) return;
        const auto& [areaID, window] = areas[next++ % areas.size()];
        if (!player.OpenArea(areaID, window)) return;
        for (int taps = 0; taps < 25; ++taps) {
            auto* w = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(window);
            if (!w || w->IsMaxLevel() || PropsHelper::GetGoldNum() < w->Price() + ExpansionReserve()) break;
            if (!player.TapButton(window, "LvUpBtn")) break;
            ++levelUps;
            player.Wait(0.3f);
        }
        player.Close(window);
        // A machine bought goes to its construction and offers its skip: the player lets the time run.
        player.Close(WindowID::WindowID_ADSkip);
    }

    // The HUD's expansion button; the expansion confirmed when its window offers it.
    bool TryExpansion() {
        if (!player.TapButton(WindowID::WindowID_Menu, "ExtensionBtn")) return false;
        if (!player.WaitFor(WindowID::WindowID_Extension)) return false;
        const int before = PlayerHelper::GetProgressionLevel();
        player.TapButton(WindowID::WindowID_Extension, "Confirm");
        player.Wait(1.0f);
        if (PlayerHelper::GetProgressionLevel() == before) {
            player.Close(WindowID::WindowID_Extension);
            return false;
        }
        // The next map behind the loading window.
        for (int i = 0; i < 600 && !(Restored() && GamePlayer::Shown(WindowID::WindowID_Menu)); ++i) Frame();
        return Restored() && GamePlayer::Shown(WindowID::WindowID_Menu);
    }

    // Dismisses what pops up over the play (tips, rewards, offline earnings, a worker's bubble offer) as a
    // player would.
    void DismissPopups() {
        // A worker's offer is taken with a video (the desktop's videos are granted at once).
        if (GamePlayer::Shown(WindowID::WindowID_BubbleEvent) &&
            player.TapButton(WindowID::WindowID_BubbleEvent, "Video"))
            player.Wait(1.0f);
        for (WindowID id :
             {WindowID::WindowID_NormalTip, WindowID::WindowID_Receive, WindowID::WindowID_CommonTip,
              WindowID::WindowID_Offline, WindowID::WindowID_BubbleEvent})
            if (GamePlayer::Shown(id)) player.Close(id);
    }

    // Plays until the progression level reaches `level`; fails with the step, the screen and what was
    // expected when the tutorial stalls or the level does not come within `minutes` of play.
    void PlayToLevel(int level, float minutes) {
        Play(
            minutes, [level] { return PlayerHelper::GetProgressionLevel() >= level; },
            "level " + std::to_string(level));
    }
    // Plays on for `minutes`.
    void PlayFor(float minutes) {
        const float end = now + minutes * 60.0f;
        Play(
            minutes + 1.0f, [this, end] { return now >= end; }, "");
    }

    void Play(float minutes, const std::function<bool()>& done, const std::string& expected) {
        const float end = now + minutes * 60.0f;
        float idleSince = now, lastTap = -10.0f, lastOwnPlay = now, lastExpansion = now;
        TutorialStep shown = TutorialStep::None;
        while (!done()) {
            if (now >= end) TestSupport::SaveScreenshot("whole_game_late");
            ASSERT_LT(now, end) << "expected " << expected << " within " << minutes << " minutes; "
                                << Screen();
            const TutorialStep running = TutorialPlayer::Running();
            if (running != shown) {
                shown = running;
                idleSince = now;
                if (running != TutorialStep::None) steps.push_back(ToString(running));
            }
            if (const auto tap = tutorial.Where()) {
                if (now - lastTap >= 0.6f) {
                    lastTap = idleSince = now;
                    player.Tap(tap->screen);
                } else {
                    Frame();
                }
                continue;
            }
            if (GameManager::I()->IsInTutorial) {
                if (running != TutorialStep::None && now - idleSince > StallSeconds) {
                    TestSupport::SaveScreenshot("whole_game_stall");
                    FAIL() << "the tutorial left nothing to tap for " << StallSeconds << " s; " << Screen();
                }
                Frame();
                continue;
            }
            idleSince = now;
            DismissPopups();
            if (now - lastExpansion > 30.0f) {
                lastExpansion = now;
                if (TryExpansion()) {
                    TestSupport::SaveScreenshot("whole_game_level_" +
                                                std::to_string(PlayerHelper::GetProgressionLevel()));
                    continue;
                }
            }
            if (now - lastOwnPlay > 5.0f) {
                lastOwnPlay = now;
                LevelUpNextArea();
                continue;
            }
            Frame();
        }
    }

    bool Shown(const char* step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    TestSupport::TutorialStepsOn stepsOn;
    TutorialPlayer tutorial;
    GamePlayer player{[this] { Frame(); }};
    float now = 0.0f;
    size_t next = 0;
    int levelUps = 0;
    std::vector<std::string> steps;
};

// The form that runs in CI: from a new save through the first level's tutorial and the player's own play
// to the expansion, then the second map's first steps and ten minutes of play there.
TEST_F(WholeGame, FromANewSaveThroughTheFirstExpansion) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(2, 60.0f));
    const int boughtOnTheFirstMap = levelUps;
    ASSERT_NO_FATAL_FAILURE(PlayFor(10.0f));
    TestSupport::SaveScreenshot("whole_game_second_map");
    for (const char* step :
         {"Tul_1", "Tul_3", "Tul_6", "Tul_14", "Tul_13", "Tul_18", "Tul_15", "Tul_16", "Tul_7"})
        EXPECT_TRUE(Shown(step)) << step << " was not shown; " << Screen();
    EXPECT_GT(boughtOnTheFirstMap, 20) << Screen();
}

// The whole road to the fifth level, too long for CI:
//   build/debug/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='WholeGame.DISABLED_*'
TEST_F(WholeGame, DISABLED_FromANewSaveToTheFifthLevel) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(2, 60.0f));
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(3, 240.0f));
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(4, 480.0f));
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(5, 960.0f));
}

}  // namespace
