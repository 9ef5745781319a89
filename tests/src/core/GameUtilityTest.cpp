/*
 * Checks the weighted random pick in its plain and factored forms, and the screen scaling against
 * a 1080 by 1920 canvas. The picks are made repeatable by seeding the engine's global generator,
 * which lets a test foresee a draw or bound a frequency. Generator, screen size and log switch are
 * shared state; the last two are set back after use.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/Debuger.h"
#include "core/GameUtility.h"
#include "engine/core/Application.h"
#include "engine/io/Random.h"
#include "support/LogCapture.h"

namespace {

// The draw r of the list form is the engine's Range(1, sum + 1): replaying the same seed shows which
// index each r lands on.
TEST(GameUtilityTest, WeightedIndexLandsOnTheEntryWhoseRunningTotalFirstReachesTheDraw) {
    struct Case {
        std::vector<int> weights;
        // Its length doubles as the sum of the weights, so a row with the wrong number of entries
        // would shift the range of r.
        std::vector<int> indexOfDraw;  // by r - 1
    };
    // For weights 2, 1, 3 the running totals are 2, 3 and 6: draws 1 and 2 give index 0, draw 3
    // gives 1, and draws 4 to 6 give 2. An entry of weight 0 adds nothing to the total, so no draw
    // lands on it.
    const Case cases[] = {
        {{0, 5, 0, 5}, {1, 1, 1, 1, 1, 3, 3, 3, 3, 3}},
        {{7}, {0, 0, 0, 0, 0, 0, 0}},
        {{2, 1, 3}, {0, 0, 1, 2, 2, 2}},
        {{0, 0, 4}, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        const int sum = static_cast<int>(c.indexOfDraw.size());
        std::vector<int> seen(c.weights.size(), 0);
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            Engine::Random::InitState(seed);
            const int r = Engine::Random::Range(1, sum + 1);
            // Seeding again makes the function's own draw equal to the r just read.
            Engine::Random::InitState(seed);
            const int index = GameUtility::GetIndexByWeight(c.weights);
            ASSERT_EQ(index, c.indexOfDraw[r - 1]) << "r " << r << " seed " << seed;
            ++seen[index];
        }
        // Across the 200 seeds each positive weight must turn up at least once and each zero
        // weight not at all.
        for (size_t i = 0; i < c.weights.size(); ++i)
            EXPECT_EQ(seen[i] > 0, c.weights[i] > 0) << "index " << i << " of weight " << c.weights[i];
    }
}

TEST(GameUtilityTest, WeightedIndexOfEmptyOrAllZeroLists) {
    Engine::Random::InitState(9);
    EXPECT_EQ(GameUtility::GetIndexByWeight(std::vector<int>{}), -1);
    // A list of zeros still answers index 0, so a result of 0 or more does not prove that the
    // entry has weight.
    EXPECT_EQ(GameUtility::GetIndexByWeight(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(GameUtility::GetIndexByWeight(std::vector<int>{0}), 0);
}

TEST(GameUtilityTest, FactoredWeightsFollowTheProductsAndRefuseBadLists) {
    const bool wasDebug = Debuger::EnableDebug();
    Debuger::EnableDebug(true);
    {
        TestSupport::LogCapture log;
        // Two weights against one factor: the lengths must match, otherwise the result is -1 and
        // an Info line.
        EXPECT_EQ(GameUtility::GetIndexByWeight({1, 2}, {1.0f}), -1);
        EXPECT_TRUE(log.Has(Engine::LogType::Info, "参数数量不对！"));
        EXPECT_EQ(GameUtility::GetIndexByWeight({}, {}), -1);
        EXPECT_TRUE(log.Has(Engine::LogType::Info, "参数错误！"));
    }
    Debuger::EnableDebug(wasDebug);

    // Weight 5 at factor 0 never comes; 1 x 3 against 3 x 1 comes about evenly.
    Engine::Random::InitState(77);
    // The products are 3, 0 and 3, so about half of the 2000 draws, 1000, go to each end. The
    // spread is about 22, which makes 120 a wide margin, and the fixed seed makes the counts
    // repeatable.
    std::array<int, 3> seen{};
    for (int i = 0; i < 2000; ++i) ++seen[GameUtility::GetIndexByWeight({1, 5, 3}, {3.0f, 0.0f, 1.0f})];
    EXPECT_EQ(seen[1], 0);
    EXPECT_NEAR(seen[0], 1000, 120);
    EXPECT_NEAR(seen[2], 1000, 120);
    // Every weight 0: the draw is 0 and the first entry answers.
    EXPECT_EQ(GameUtility::GetIndexByWeight({0, 0}, {1.0f, 1.0f}), 0);
}

TEST(GameUtilityTest, ScreenScaleAgainstTheReferenceCanvas) {
    struct Case {
        int width, height;
        bool widthScaler;
        float realWidth, realHeight, realScale;
    };
    // Fitting by width keeps 1080 and stretches the height; otherwise the height stays 1920 and
    // the width becomes width * 1920 / height, as in 1536 * 1920 / 2048 = 1440. The scale in each
    // row is the larger of width / 1080 and height / 1920: 1080x2400 gives 2400 / 1920 = 1.25.
    const Case cases[] = {
        {1080, 1920, true, 1080, 1920, 1.0f},
        {1080, 2400, true, 1080, 2400, 1.25f},
        {720, 1280, true, 1080, 1920, 1280.0f / 1920.0f},
        {1100, 1920, true, 1080, 1920 * 1080.0f / 1100.0f,
         1100.0f / 1080.0f},  // the widest that fits by width
        {1104, 1920, false, 1104, 1920, 1104.0f / 1080.0f},
        {1536, 2048, false, 1440, 1920, 1536.0f / 1080.0f},
        {1920, 1080, false, 3413.3333f, 1920, 1920.0f / 1080.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(GameUtility::IsWidthScaler(), c.widthScaler);
        EXPECT_NEAR(GameUtility::RealWidth(), c.realWidth, 1e-2f);
        EXPECT_NEAR(GameUtility::RealHeight(), c.realHeight, 1e-2f);
        EXPECT_NEAR(GameUtility::GetRealScale(), c.realScale, 1e-5f);
    }
    // The resolution is global, so the last row's landscape size would otherwise reach later
    // tests.
    Engine::Screen::SetResolution(1080, 1920);
}

}  // namespace
