/*
 * Checks curve evaluation between keys, the wrap modes beyond them, key insertion and reading from
 * JSON. Keys are given as time, value, incoming tangent and outgoing tangent, and a segment uses
 * the outgoing tangent of its left key and the incoming one of its right key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"

using namespace Engine;

namespace {

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat ends give smoothstep; sloped keys follow their tangents.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    // At t = 0.5 the tangent weights are 0.125 and -0.125, so the value is 0.125 * 4 + -0.125 * -4
    // = 1.
    const AnimationCurve bump{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&smooth, 0.0f, 0.0f}, {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f}, {&smooth, 1.0f, 1.0f},
        {&line, 0.0f, 2.0f},   {&line, 0.5f, 3.0f},        {&line, 1.5f, 5.0f},   {&line, 2.0f, 6.0f},
        {&bump, 0.5f, 1.0f},   {&bump, 0.25f, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);  // value = t - 1 on [1, 3]
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    const Case cases[] = {
        {WrapMode::Clamp, 0.0f, 0.0f},    {WrapMode::Clamp, 5.0f, 2.0f},    {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::Loop, 7.25f, 0.25f},   {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f},
    };
    // Loop subtracts whole spans of 2, so 7.25 becomes 1.25 and gives 0.25. PingPong mirrors at
    // the ends, so 3.5 becomes 2.5 and gives 1.5.
    for (const auto& k : cases) {
        // Both modes are set because the times lie on either side of the key range.
        c.preWrapMode = k.mode;
        c.postWrapMode = k.mode;
        EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f)
            << "mode " << static_cast<int>(k.mode) << " t=" << k.time;
    }
}

TEST(AnimationCurve, EdgeShapes) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({{2.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(-1.0f), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents make a step: the left value holds until the next key's time is reached.
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, inf, 0.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    AnimationCurve c;
    EXPECT_EQ(c.AddKey({1.0f, 1.0f}), 0);
    // The result is the index in time order, so the earlier key goes in front and also gets 0.
    EXPECT_EQ(c.AddKey({0.0f, 0.0f}), 0);
    EXPECT_EQ(c.AddKey({1.0f, 9.0f}), -1);  // a key at that time exists
    EXPECT_EQ(c.length(), 2u);
}

TEST(AnimationCurve, ReadsFromJsonInAnyKeyOrder) {
    AnimationCurve c;
    std::string error;
    ASSERT_TRUE(Json::FromText(
        R"({"keys":[{"time":1,"value":1},{"time":0,"value":0,"outTangent":0}],"postWrapMode":1})", c, error))
        << error;
    EXPECT_EQ(c.postWrapMode, WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);
    // The keys span one second, so looping maps 1.25 to 0.25.
    EXPECT_NEAR(c.Evaluate(1.25f), c.Evaluate(0.25f), 1e-5f);
}

}  // namespace
