#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/LogUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/window/OfflineWindowContextData.h"
#include "game/GameManager.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/TutorialStep.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "ui/framework/UIManager.h"

// The game's own loads on the standard map: the start-up runs again for every map, but only the process's
// first start-up and a resume measure the time away. A level-up's map switch in the middle of play is no
// time away, for the offline earnings and for the caves alike.
namespace {

using namespace Brenlow::UI;
using TestSupport::StandardLayout;
using CaveRules = MineralCaveHelper;

class MapSwitchTimeAwayTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();  // the offline window through the window manager and its opening throttle
        Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(TutorialStep::Tul_15), "1");
        game = GameManager::I();
    }
    void TearDown() override {
        LogUtil::_isDebug = true;
        SimTest::TearDown();
    }

    static void SetLevel(int level) {
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
    }
    void Load() {
        game->Initialize(StandardLayout::Build());
        ASSERT_TRUE(game->InitializeOver());
    }
    // The engine, for its offline check; its schedule is held.
    static ProfitManager* Profit() {
        ProfitManager* engine = ProfitManager::I();
        engine->StopUpdate(true);
        return engine;
    }
    static size_t Windows() { return UIManager::I()->RequestedWindows().size(); }
    static void NextWindowAllowed() { Engine::WallClock::Advance(1000); }
    // The offline window's seconds, or -1 for no window since `before`.
    static int64_t Offered(size_t before) {
        const auto& windows = UIManager::I()->RequestedWindows();
        if (windows.size() == before) return -1;
        if (windows.back().id != WindowID::WindowID_Offline || !windows.back().data) return -2;
        auto* window = dynamic_cast<OfflineWindowContextData*>(windows.back().data->contextData.get());
        return window ? window->offlineTime : -2;
    }

    GameManager* game = nullptr;
};

// A run that began after a short absence (no window) and then switches maps for a level-up is offered
// nothing for the time spent playing.
TEST_F(MapSwitchTimeAwayTest, AMapSwitchInTheMiddleOfPlayIsNoTimeAway) {
    SetLevel(2);
    LogUtil::_isDebug = false;
    config().GlobalValue[17] = "5";
    PlayerHelper::SetLastQuitGameTime(Engine::WallClock::UtcNowSeconds() - 3 * 60);  // the last run
    Load();
    ProfitManager* engine = Profit();
    ASSERT_EQ(engine->offlineTimeAway, std::optional<int64_t>(3 * 60));
    NextWindowAllowed();
    size_t before = Windows();
    engine->CheckOffline();  // the first HUD: three minutes are under five
    EXPECT_EQ(Offered(before), -1);
    EXPECT_FALSE(engine->offlineTimeAway);

    AdvanceSeconds(45 * 60);  // playing
    Load();
    NextWindowAllowed();
    before = Windows();
    engine->CheckOffline();  // the HUD of the new map
    EXPECT_EQ(Offered(before), -1) << "offered the time spent playing";

    // A real absence afterwards is still offered, measured at the resume.
    runtime->SendApplicationPause(true);
    AdvanceSeconds(20 * 60);
    NextWindowAllowed();
    before = Windows();
    runtime->SendApplicationPause(false);
    EXPECT_EQ(Offered(before), 20 * 60 + 1);  // and the second the throttle waited
}

TEST_F(MapSwitchTimeAwayTest, AMapSwitchAfterAResumeDoesNotPayForTimePlayed) {
    LoadLayout(StandardLayout::Build());
    CaveRules::OfflineCheckDue(true);
    SetLevel(3);
    Load();
    CaveRules::UnlockCave(StandardLayout::Cave1, false);
    MineralCaveDetailInfo& cave = *CaveRules::GetMineralCaveInfo(StandardLayout::Cave1);
    cave.workers[0].unlock = true;
    cave.workers[0].digAtk = 10;
    cave.mineralCapMax = 1000;
    save().WriteSaveInfo(SaveInfoType::MineralCave);
    runtime->SendApplicationPause(true);
    AdvanceSeconds(10 * 60);
    runtime->SendApplicationPause(false);
    EXPECT_EQ(CaveRules::GetMineralCaveInfo(StandardLayout::Cave1)->mineralCapCur, 50);

    AdvanceSeconds(45 * 60);  // playing
    Load();
    CaveRules::CheckOfflineMineralProduce();  // the HUD of the new map
    EXPECT_EQ(CaveRules::GetMineralCaveInfo(StandardLayout::Cave1)->mineralCapCur, 50);
}

}  // namespace
