#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/io/Random.h"

using Engine::Random;

namespace {

std::vector<int> Draws(uint64_t seed, int n) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

TEST(Random, SameSeedSameDraws) {
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
    // a zero seed still gives a working generator
    EXPECT_NE(Draws(0, 20), std::vector<int>(20, Draws(0, 1)[0]));
}

// Pinned draws: the generator is plain integer arithmetic, so these hold on every machine and build.
TEST(Random, DrawsArePortable) {
    EXPECT_EQ(Draws(42, 6), (std::vector<int>{413701, 969787, 3983, 539537, 650083, 594796}));
    Random::InitState(42);
    Random::Range(0, 1);
    EXPECT_FLOAT_EQ(Random::Value(), 0.9697873f);
}

TEST(Random, IntegerRangesTable) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10},      {-5, 5},     {0, 1}, {7, 8}, {-1000000, -999990}, {INT_MIN, INT_MAX},
                          {INT_MIN, 0}, {0, INT_MAX}};
    Random::InitState(5);
    for (const auto& c : cases) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (static_cast<int64_t>(c.max) - c.min <= 10) {
            EXPECT_EQ(lo, c.min) << c.min << ".." << c.max;
            EXPECT_EQ(hi, c.max - 1) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, EmptyIntegerRangeGivesMin) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random::InitState(9);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(5.0f, 1.0f);  // reversed bounds still stay between them
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 5.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sawLow |= u < 0.001f;
        sawHigh |= u > 0.999f;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

// Rough uniformity: chi-square of 60,000 draws over buckets stays far from the tail.
TEST(Random, DrawsAreRoughlyUniform) {
    Random::InitState(123);
    const auto chiSquare = [](const std::vector<int>& counts, double expected) {
        double chi = 0;
        for (int c : counts) chi += (c - expected) * (c - expected) / expected;
        return chi;
    };
    std::vector<int> ints(6), floats(10);
    for (int i = 0; i < 60000; ++i) {
        ++ints[static_cast<size_t>(Random::Range(0, 6))];
        ++floats[std::min<size_t>(9, static_cast<size_t>(Random::Range(0.0f, 10.0f)))];
    }
    EXPECT_LT(chiSquare(ints, 10000), 20.5);   // 5 degrees of freedom, p = 0.001
    EXPECT_LT(chiSquare(floats, 6000), 27.9);  // 9 degrees of freedom, p = 0.001
}

}  // namespace

namespace {

// Points fall inside the unit circle and cover it evenly: each of four quadrants and the inner and outer
// halves of the area get about their share, and a seed repeats the same points.
TEST(Random, InsideUnitCircleIsUniformOverTheArea) {
    Random::InitState(9);
    const int n = 20000;
    int quadrant[4] = {0, 0, 0, 0};
    int inner = 0;  // radius below sqrt(0.5): half the area
    for (int i = 0; i < n; ++i) {
        const Engine::Vector2 p = Random::InsideUnitCircle();
        const float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f + 1e-5f);
        ++quadrant[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
        if (r2 < 0.5f) ++inner;
    }
    for (int q : quadrant) EXPECT_NEAR(q, n / 4, n / 40);
    EXPECT_NEAR(inner, n / 2, n / 40);

    Random::InitState(3);
    const Engine::Vector2 a = Random::InsideUnitCircle();
    Random::InitState(3);
    const Engine::Vector2 b = Random::InsideUnitCircle();
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

}  // namespace
