/*
 * Checks the speed-up, cool-down and auto-harvest timers through SaveHelper's return values, the
 * strings it leaves in PlayerPrefs and the events it sends. The fixture freezes the wall clock,
 * sets three global values and registers a recording listener before each test. The speed-up is
 * stored as seconds left and is lowered by explicit MinusSpeedUpTime calls. The cool-down and auto
 * harvest are stored as end times and shrink as the clock advances.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "sim/ProfitManager.h"
#include "sim/SaveHelper.h"
#include "support/EngineTest.h"

namespace Brenlow::UI {
namespace {

using Engine::PlayerPrefs;
using Engine::WallClock;

// Unix time in seconds, the unit of the stored end times; the clock takes milliseconds, hence the
// factor of 1000 in SetUp.
constexpr int64_t kNow = 1709820309;

struct SpeedUpNotices : MMEventListener<AnimStartEvent> {
    struct Notice {
        SpeedUpState state;
        float ratio;
        std::string areaID;
    };
    std::vector<Notice> seen;
    void OnMMEvent(const AnimStartEvent& e) override {
        if (e.animType != UIAnimType::SpeedUp) return;
        auto* c = dynamic_cast<SpeedUpAnimContext*>(e.context.get());
        // In a void handler the assert returns from this call only, which is enough to keep the
        // null pointer from being read below.
        ASSERT_NE(c, nullptr);
        seen.push_back({c->state, c->ratio, c->areaID});
    }
};

class SaveHelperTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WallClock::UseFixed(kNow * 1000);
        ConfigManager* config = ConfigManager::I();
        // Key 1 is the ratio the start notice carries and key 2 the length of the speed-up in
        // seconds; both are given as text.
        config->GlobalValue[1] = "1.5";
        config->GlobalValue[2] = "300";
        config->GlobalValue[3] = "30";
        MMEventManager::AddListener(&notices);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it has to be unregistered before the fixture
        // is destroyed.
        MMEventManager::RemoveListener(&notices);
        WallClock::UseSystem();
        EngineTest::TearDown();
    }
    SpeedUpNotices notices;
};

TEST_F(SaveHelperTest, ASpeedUpRunsItsSecondsThenCoolsDown) {
    EXPECT_FALSE(SaveHelper::IsSpeedUp());
    SaveHelper::StartSpeedUp();
    EXPECT_EQ(SaveHelper::GetSpeedUpRemainingTime(), 300);
    EXPECT_TRUE(SaveHelper::IsSpeedUp());
    EXPECT_TRUE(ProfitManager::I()->SpeedUp());
    ASSERT_EQ(notices.seen.size(), 1u);
    EXPECT_EQ(notices.seen[0].state, SpeedUpState::Start);
    EXPECT_EQ(notices.seen[0].ratio, 1.5f);
    EXPECT_EQ(notices.seen[0].areaID, "");

    // Takes 299 single seconds, leaving 1, so that the next call is the one that ends the speed-up
    // and sends the second notice.
    for (int i = 1; i < 300; ++i) ASSERT_EQ(SaveHelper::MinusSpeedUpTime(1), 300 - i);
    EXPECT_EQ(notices.seen.size(), 1u);
    EXPECT_FALSE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_EQ(SaveHelper::MinusSpeedUpTime(1), 0);
    EXPECT_FALSE(SaveHelper::IsSpeedUp());
    EXPECT_FALSE(ProfitManager::I()->SpeedUp());
    ASSERT_EQ(notices.seen.size(), 2u);
    EXPECT_EQ(notices.seen[1].state, SpeedUpState::End);
    EXPECT_EQ(notices.seen[1].ratio, 1.0f);

    // Global value 3 = 30 minutes of cool-down from the end of the speed-up.
    EXPECT_TRUE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_EQ(SaveHelper::GetSpeedUpPrepareRemainingTime(), 1800);
    EXPECT_EQ(PlayerPrefs::GetString(SaveHelper::Speed_Up_Prepare_SaveKey), std::to_string(kNow + 1800));
    // 1799 of the 1800 seconds leave one to go; the next second lands exactly on the end time,
    // which already counts as over.
    WallClock::Advance(1799 * 1000);
    EXPECT_TRUE(SaveHelper::IsSpeedUpPrepare());
    WallClock::Advance(1000);
    EXPECT_FALSE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_EQ(SaveHelper::GetSpeedUpPrepareRemainingTime(), 0);
}

TEST_F(SaveHelperTest, TimersNeverGoBelowZero) {
    // Writes the seconds left directly: 3 - 5 would be -2, but 0 is returned and stored. The
    // default of -1 tells a stored 0 from a missing key.
    PlayerPrefs::SetInt(SaveHelper::Speed_Up_SaveKey, 3);
    EXPECT_EQ(SaveHelper::MinusSpeedUpTime(5), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveHelper::Speed_Up_SaveKey, -1), 0);

    PlayerPrefs::SetString(SaveHelper::Speed_Up_Prepare_SaveKey, std::to_string(kNow - 10));
    EXPECT_FALSE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_EQ(SaveHelper::GetSpeedUpPrepareRemainingTime(), 0);

    // An end too far away for an int is cut to the largest int, never wrapped.
    PlayerPrefs::SetString(SaveHelper::Speed_Up_Prepare_SaveKey, "99999999999999");
    EXPECT_EQ(SaveHelper::GetSpeedUpPrepareRemainingTime(), std::numeric_limits<int>::max());
}

TEST_F(SaveHelperTest, AResetClearsTheCoolDown) {
    SaveHelper::StartSpeedUpPrepare(false);
    EXPECT_TRUE(SaveHelper::IsSpeedUpPrepare());
    SaveHelper::StartSpeedUpPrepare(true);
    EXPECT_FALSE(SaveHelper::IsSpeedUpPrepare());
    EXPECT_EQ(PlayerPrefs::GetString(SaveHelper::Speed_Up_Prepare_SaveKey), "0");
}

TEST_F(SaveHelperTest, AutoHarvestEndsWhereItIsStored) {
    EXPECT_FALSE(SaveHelper::IsAutoHarvest());
    SaveHelper::StartAutoHarvest();  // stores the moment of the call itself
    EXPECT_EQ(PlayerPrefs::GetString(SaveHelper::Auto_Allocation_Harvest), std::to_string(kNow));
    // An end time equal to the present moment is already over, so only a later one, such as 100
    // seconds ahead, counts as running.
    EXPECT_FALSE(SaveHelper::IsAutoHarvest());
    EXPECT_EQ(SaveHelper::GetAutoRemainingTime(), 0);

    PlayerPrefs::SetString(SaveHelper::Auto_Allocation_Harvest, std::to_string(kNow + 100));
    EXPECT_TRUE(SaveHelper::IsAutoHarvest());
    EXPECT_EQ(SaveHelper::GetAutoRemainingTime(), 100);
}

}  // namespace
}  // namespace Brenlow::UI
