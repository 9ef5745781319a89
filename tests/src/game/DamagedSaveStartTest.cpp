#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/StartupFailure.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/WallClock.h"
#include "engine/json/Json.h"
#include "save/SaveFile.h"
#include "save/SaveInfoManager.h"
#include "save/SaveJson.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/EngineTest.h"
#include "support/FullLevelMap.h"
#include "support/LogCapture.h"

using namespace Brenlow::UI;

namespace {

class DamagedSaveStart : public TestSupport::EngineTest {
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
    // A fifth-level map with every area built, played 300 frames and quit: the save the tests then damage.
    void PlayALateGameAndQuit() {
        TestSupport::FullLevelMap built(*runtime, 5);
        std::string why;
        ASSERT_TRUE(built.Boot(&why)) << why;
        ASSERT_TRUE(built.BuildEverything(&why)) << why;
        for (int i = 0; i < 300; ++i) built.Frame();
        Quit();
    }
    // Ends this run as the program's quit does; the next one starts on the same folder.
    void Quit() {
        now = Engine::WallClock::UtcNowMs();
        runtime->SendApplicationQuit();
        runtime.reset();
    }
    void StartAgain() {
        Engine::RuntimeOptions o;
        o.dataRoot = dir.Path();
        o.seed = 777;
        runtime = std::make_unique<Engine::Runtime>(o);
        Engine::WallClock::UseFixed(now + 1000);
    }
    int64_t now = 0;
};

// A late-game save whose storage file is lost and whose forests name log piles of a layout this map does
// not have: the log trucks' route leaves those piles out, each named once in the log, and the game starts
// and plays on (the trucks once bounced between stops at the world origin inside one call until the
// stack ran out).
TEST_F(DamagedSaveStart, ALateGameSaveWithoutItsStorageFileStartsPlaysAndDropsTheRouteItCannotDrive) {
    ASSERT_NO_FATAL_FAILURE(PlayALateGameAndQuit());

    // The piles of another layout, and the trucks on their way to them.
    StartAgain();
    std::map<std::string, std::string> renamed;
    {
        const std::string forestFile = SaveInfoManager::GetSavePath(SaveInfoType::Forest);
        std::unique_ptr<ForestInfoSet> forests;
        std::string error;
        ASSERT_TRUE(SaveJson::FromText(*Engine::FileSystem::ReadAllText(forestFile), forests, error))
            << error;
        for (auto& [id, forest] : *forests) {
            renamed[forest.productStorageID] = "old_" + forest.productStorageID;
            forest.productStorageID = renamed[forest.productStorageID];
        }
        std::string text;
        SaveJson::Append(text, *forests);
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(forestFile, text));
        const std::string porterFile = SaveInfoManager::GetSavePath(SaveInfoType::Porter);
        std::unique_ptr<PorterInfoSet> routes;
        ASSERT_TRUE(SaveJson::FromText(*Engine::FileSystem::ReadAllText(porterFile), routes, error)) << error;
        int trucks = 0;
        for (auto& [id, route] : *routes) {
            if (route.type != UIPorterType::LogTruck) continue;
            for (Stevedore& truck : route.stevedores) {
                ++trucks;
                if (auto it = renamed.find(std::string(truck.tarAreaID)); it != renamed.end())
                    truck.tarAreaID = it->second;
                if (auto it = renamed.find(std::string(truck.fromAreaID)); it != renamed.end())
                    truck.fromAreaID = it->second;
            }
        }
        ASSERT_GT(trucks, 0) << "the late-game save has log trucks";
        text.clear();
        SaveJson::Append(text, *routes);
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(porterFile, text));
        ASSERT_TRUE(std::filesystem::remove(SaveInfoManager::GetSavePath(SaveInfoType::Storage)));
    }
    ASSERT_FALSE(renamed.empty());

    TestSupport::LogCapture log;
    TestSupport::FullLevelMap map(*runtime, 5);
    GameStartup::Boot();
    ASSERT_TRUE(map.RunUntilPlayable(5)) << "the map did not come up";
    const BigNum goldBefore = PropsHelper::GetGoldNum();
    for (int i = 0; i < 600; ++i) map.Frame();
    EXPECT_FALSE(StartupFailure::Failed());
    EXPECT_TRUE(ProfitManager::I()->LogTruckSequence.empty());
    for (const auto& [pile, old] : renamed) {
        int named = 0;
        for (const auto& e : log.Entries())
            named += e.type == Engine::LogType::Error &&
                     e.text.find("log pile '" + old + "'") != std::string::npos;
        EXPECT_EQ(named, 1) << old << " is named once, when the route is made";
    }
    // The rest of the map plays: machines, porters and guests earn on.
    EXPECT_GT(PropsHelper::GetGoldNum(), goldBefore);
}

// A late-game save whose huts were last written by a newer build (the player went back to this one): the
// game starts on the player's level and plays, the huts start as new, and the newer file is kept beside
// the saves as it was through the whole run and the next start.
TEST_F(DamagedSaveStart, AFileOfANewerBuildIsKeptAsItIsAndTheGamePlaysOnWithoutIt) {
    ASSERT_NO_FATAL_FAILURE(PlayALateGameAndQuit());

    StartAgain();
    const std::string huts = SaveInfoManager::GetSavePath(SaveInfoType::Harveset);
    std::string newer;
    {
        std::unique_ptr<HarvestInfoSet> set;
        ASSERT_EQ(SaveFile::Read(*Engine::FileSystem::ReadAllText(huts), set).outcome,
                  SaveFile::Outcome::Read);
        SaveFile::Append(newer, set, SaveFile::Version + 1);
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(huts, newer));
    }
    const BigNum goldBefore = PropsHelper::GetGoldNum();
    auto keptAs = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(huts).parent_path()))
            if (e.path().filename().string().rfind("savedHarvestInfo.", 0) == 0) names.push_back(e.path());
        return names;
    };

    {
        TestSupport::LogCapture log;
        TestSupport::FullLevelMap map(*runtime, 5);
        GameStartup::Boot();
        ASSERT_TRUE(map.RunUntilPlayable(5)) << "the map did not come up";
        EXPECT_TRUE(
            log.Has(Engine::LogType::Error, huts + " cannot be loaded: it was written by a newer version"));
        for (int i = 0; i < 600; ++i) map.Frame();
        EXPECT_FALSE(StartupFailure::Failed());
        EXPECT_GE(PropsHelper::GetGoldNum(), goldBefore) << "the purse is the player's";
        const std::vector<std::string> kept = keptAs();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(kept[0].find(".newer-"), std::string::npos) << kept[0];
        EXPECT_EQ(Engine::FileSystem::ReadAllText(kept[0]), newer);
        Quit();
    }
    const std::vector<std::string> kept = keptAs();
    StartAgain();
    TestSupport::LogCapture log;
    TestSupport::FullLevelMap map(*runtime, 5);
    GameStartup::Boot();
    ASSERT_TRUE(map.RunUntilPlayable(5));
    EXPECT_FALSE(log.Has(Engine::LogType::Error, huts + " cannot be loaded"));
    EXPECT_EQ(keptAs(), kept);
    EXPECT_EQ(Engine::FileSystem::ReadAllText(kept[0]), newer);
}

}  // namespace
