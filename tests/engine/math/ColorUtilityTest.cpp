/*
 * Checks the parsing of hex and named colours, and that a refused text leaves the output as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/ColorUtility.h"

using Engine::Color;
using Engine::ColorUtility;

namespace {

TEST(ColorUtility, ReadsHtmlColourTexts) {
    struct Case {
        std::string text;
        Color expected;
    };
    // A short form doubles each digit, so the 8 in #F80 is 0x88 and not 0x80. Texts without alpha
    // digits get full alpha.
    const Case cases[] = {
        {"#FFD400", {1.0f, 212 / 255.0f, 0.0f, 1.0f}},
        {"#ffd400", {1.0f, 212 / 255.0f, 0.0f, 1.0f}},
        {"#11223344", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
        {"#F80", {1.0f, 0x88 / 255.0f, 0.0f, 1.0f}},
        {"#F808", {1.0f, 0x88 / 255.0f, 0.0f, 0x88 / 255.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"White", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"orange", {1.0f, 0xA5 / 255.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        // Alpha starts at 0, so an expected 1 has to come from the parser.
        Color out{0, 0, 0, 0};
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out)) << c.text;
        EXPECT_FLOAT_EQ(out.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(out.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(out.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(out.a, c.expected.a) << c.text;
    }
}

TEST(ColorUtility, RefusesAnythingElseAndLeavesTheColour) {
    for (const std::string text :
         {"", "#", "FFD400", "#FFD40", "#GG0000", "#FFD4000", "#FFD400001", "redd", "re d", "# FFFFFF"}) {
        // Four different values, so a write to one channel before the refusal would show.
        Color out{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << text;
        EXPECT_EQ(out, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << text;
    }
}

}  // namespace
