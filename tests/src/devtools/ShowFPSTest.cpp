/*
 * Checks the frame-rate overlay in two parts: the label's text and colour as plain functions of
 * target and measured rate, then the component itself over simulated frames.
 */
#include <gtest/gtest.h>

#include "devtools/ShowFPS.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GUI.h"
#include "support/EngineTest.h"

using Quorvel::Util::ShowFPS;

namespace {

enum class Shade { Red, Yellow, Green };

// Colours are compared exactly. An unknown colour records a failure but still returns Yellow, so
// the run goes on.
Shade ShadeOf(const Engine::Color& c) {
    if (c == Engine::Color(1, 0, 0, 1)) return Shade::Red;
    if (c == Engine::Color(0, 1, 0, 1)) return Shade::Green;
    EXPECT_EQ(c, Engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1)) << "not one of the three colours";
    return Shade::Yellow;
}

TEST(ShowFPSLabel, ReadsTheTargetAndTheTruncatedRateInItsColour) {
    // Red lies below half the target, yellow from there up to two thirds, and green from two
    // thirds on: for 60 the limits are 30 and 40, for 30 they are 15 and 20. A limit belongs to
    // the better colour. A target of 0 or -1 gives green. The text cuts the fraction off: 58.7
    // shows as 58.
    const struct {
        int target;
        float fps;
        const char* text;
        Shade shade;
    } cases[] = {
        {60, 58.7f, "HZ:60 | FPS: 58", Shade::Green},  {60, 29.9f, "HZ:60 | FPS: 29", Shade::Red},
        {60, 30.0f, "HZ:60 | FPS: 30", Shade::Yellow}, {60, 40.0f, "HZ:60 | FPS: 40", Shade::Green},
        {30, 14.9f, "HZ:30 | FPS: 14", Shade::Red},    {30, 15.0f, "HZ:30 | FPS: 15", Shade::Yellow},
        {30, 19.9f, "HZ:30 | FPS: 19", Shade::Yellow}, {30, 20.0f, "HZ:30 | FPS: 20", Shade::Green},
        {0, 0.0f, "HZ:0 | FPS: 0", Shade::Green},      {-1, 12.0f, "HZ:-1 | FPS: 12", Shade::Green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShowFPS::Text(c.target, c.fps), c.text);
        EXPECT_EQ(ShadeOf(ShowFPS::ColorFor(c.target, c.fps)), c.shade);
    }
}

class ShowFPSOverlay : public TestSupport::EngineTest {};

// Sized from the screen at waking, measured over half-second windows of real time, one label a frame.
TEST_F(ShowFPSOverlay, MeasuresHalfSecondWindowsAndDrawsOneLabelAFrame) {
    // Has to come before the component is added, because the font size is worked out on waking.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Application::SetTargetFrameRate(60);
    auto* overlay = Engine::GameObject::Create("config")->AddComponent<ShowFPS>();
    EXPECT_EQ(overlay->Style.fontSize, 46);
    Step(1, 1.0f / 20.0f);
    EXPECT_EQ(Engine::UI::GUI::queuedCount(), 1);
    EXPECT_EQ(overlay->fps(), 0.0f);  // no window closed yet
    // Twelve frames of 0.05 s make 0.6 s, enough to close one half-second window at about 20
    // frames per second.
    Step(11, 1.0f / 20.0f);
    EXPECT_NEAR(overlay->fps(), 20.0f, 1.0f);
    Step(1, 1.0f / 20.0f);
    EXPECT_EQ(ShadeOf(overlay->Style.normal.textColor), Shade::Red);  // 20 below half of 60
}

}  // namespace
