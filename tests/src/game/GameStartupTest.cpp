/*
 * Boots the whole game through GameStartup and checks both outcomes: a game that reaches the
 * initialised state, and a boot halted by bad configuration. The fixture collects failure reasons
 * through the handler, which must be set before Boot is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/assets/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "events/MMEventManager.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/framework/UIOutManager.h"

namespace {

class GameStartupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
        StartupFailure::SetHandler([this](const std::string& what) { failures.push_back(what); });
    }
    void TearDown() override {
        StartupFailure::SetHandler({});
        StartupFailure::Reset();
        EngineTest::TearDown();
    }
    std::vector<std::string> failures;
};

TEST_F(GameStartupTest, BootsToAnInitialisedGame) {
    GameStartup::Boot();
    // The game layer loads the map, whose scene root runs the game's start-up.
    for (int frame = 0; frame < 300 && !GameManager::I()->InitializeOver(); ++frame) Step();
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(GameManager::I()->InitializeOver());
    EXPECT_TRUE(Brenlow::UI::UIOutManager::I()->InitializeOver());
    EXPECT_FALSE(MMEventManager::StopMessage);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameManager::ClearDataKey));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameManager::FirstEnterGame));
}

TEST_F(GameStartupTest, BadBalanceDataStopsTheBootWithItsReason) {
    const std::string previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::string(BRENLOW_TEST_DATA) + "/config/missing_global");
    TestSupport::LogCapture log;
    GameStartup::Boot();
    // Put back before any assertion can leave the test, so later tests load from the usual root.
    Engine::Resources::SetRoot(previous);
    ASSERT_EQ(failures.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the reason begins
    // with the failing step's name.
    EXPECT_EQ(failures[0].rfind("configuration: ", 0), 0u) << failures[0];
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "start-up failed: configuration"));
    EXPECT_FALSE(GameManager::I()->InitializeOver());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameManager::FirstEnterGame));
}

}  // namespace
