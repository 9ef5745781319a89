/*
 * Pins the base speeds and the area key strings, so that a changed factor or a renamed key fails
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/GameConfig.h"
#include "config/GameKey.h"

namespace {

using Brenlow::Game::GameConfig;
using Brenlow::Game::GameKey;

TEST(GameConstants, BaseSpeedsAreTheTestSpeedTimesTheirFactor) {
    // EXPECT_FLOAT_EQ leaves room for a few units of float rounding, since a product of factors
    // need not land exactly on the decimal.
    EXPECT_FLOAT_EQ(GameConfig::LOGTRUCK_BASE_SPEED, 7.0f);
    EXPECT_FLOAT_EQ(GameConfig::FORKLIFT_BASE_SPEED, 6.0f);
    EXPECT_FLOAT_EQ(GameConfig::WORKER_BASE_MOVE_SPEED, 3.5f);
    EXPECT_FLOAT_EQ(GameConfig::TRAIN_CAR_BASE_SPEED, 20.0f);
    // With no speed-up a log truck at speed ratio 1 moves 7 units in a second.
    EXPECT_FLOAT_EQ(GameConfig::LOGTRUCK_BASE_SPEED * 1.0f * GameConfig::m_globalSpeedRatio * 1.0f, 7.0f);
}

TEST(GameConstants, PorterAreaKeys) {
    auto isPorter = [](const std::string& key) {
        return std::find(GameKey::porterIDs.begin(), GameKey::porterIDs.end(), key) !=
               GameKey::porterIDs.end();
    };
    EXPECT_EQ(GameKey::porterIDs.front(), "porterArea_01");
    EXPECT_TRUE(isPorter("porterArea_11"));
    // Keys match as whole strings, so the unpadded porterArea_1 below is not porterArea_01.
    EXPECT_FALSE(isPorter("porterArea_12"));
    EXPECT_FALSE(isPorter("porterArea_1"));
    EXPECT_EQ(GameKey::Reception_AREA, "reception_01");
    EXPECT_EQ(GameKey::WorkerHostel_AREA, "workerHostel_01");
}

}  // namespace
