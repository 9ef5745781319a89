/*
 * Compares the easing functions with values worked out by hand. EvaluateEase takes a fraction of a
 * tween's time and returns how much of its change is done, which may leave the range 0 to 1 on the
 * way. Single points pin the shape of a curve, while the sweeps check what the curves have in
 * common: their end points and the symmetry of In and Out. Two optional parameters tune overshoot
 * and flashing, and the enum's name table serves both the sweep and the failure messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

TEST(Ease, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // By default Flash makes three linear swings, each a third of the time: up to 1 at 1/3, back
    // to 0 at 2/3, up again to 1. InBack dips below zero: 2.70158 * 0.125 - 1.70158 * 0.25 =
    // -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::Flash, 1.0f / 6.0f, 0.5f},
        {Ease::Flash, 1.0f / 3.0f, 1.0f},
        {Ease::Flash, 2.0f / 3.0f, 0.0f},
        {Ease::Flash, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop runs over the enum's own name table, so an ease added there is checked without
    // touching this test.
    for (const auto& n : EnumNames(Ease{})) {
        EXPECT_NEAR(EvaluateEase(n.value, 0.0f), 0.0f, 1e-6f) << n.name;
        EXPECT_NEAR(EvaluateEase(n.value, 1.0f), 1.0f, 1e-6f) << n.name;
        EXPECT_NEAR(EvaluateEase(n.value, 2.0f), 1.0f, 1e-6f) << n.name << " past the end";
    }
}

TEST(Ease, InIsTheMirrorOfOut) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
    };
    // For example InQuad at 0.25 is 0.0625, and OutQuad at 0.75 is 0.9375, which is 1 - 0.0625.
    for (const auto& [in, out] : pairs)
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(EvaluateEase(in, t), 1.0f - EvaluateEase(out, 1.0f - t), 1e-5f)
                << ToString(in) << " " << t;
}

TEST(Ease, OvershootAndFlashParameters) {
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: cubic
    // Five swings, the later dips shallower with a period: the second dip only goes down to 0.25.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, 5.0f, 0.0f), 0.0f, 1e-5f);
    // Five swings last 0.2 each, so 0.4 and 0.8 are the ends of the two downward ones.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.8f, 5.0f, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.8f, 5.0f, 0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 1.0f), 0.5f, 1e-6f);  // one swing is linear
}

TEST(Ease, NamesRoundTrip) {
    Ease e = Ease::Linear;
    ASSERT_TRUE(EnumFromName("InOutBounce", e));
    EXPECT_EQ(e, Ease::InOutBounce);
    EXPECT_STREQ(ToString(Ease::OutFlash), "OutFlash");
    EXPECT_FALSE(EnumFromName("Wobble", e));
}

}  // namespace
