#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/samples/UIShowcase.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"

using namespace UITest;

namespace {

class Showcase : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Screen::width(), 1080);
        ASSERT_EQ(Screen::height(), 1920);
        parts = UIShowcase::Build();
        Step(2);
    }
    // A pixel of the frame, x from the left and y from the top.
    uint32_t Pixel(int x, int y) {
        if (frame.empty()) {
            EXPECT_TRUE(RenderSystem::Get().CaptureFrame(frame));
        }
        return frame.At(x, y);
    }
    void Tap(Vector2 screen) {
        InputScript s;
        s.Tap(0, screen);
        Input::Play(s);
        Step(s.frameCount());
        frame = {};
    }
    UIShowcase::Parts parts;
    Engine::Image frame;
};

TEST_F(Showcase, HeadlessScreenshotShowsTheWindow) {
    const std::string file = dir.File("sample.png");
    ASSERT_TRUE(RenderSystem::Get().SaveScreenshot(file));
    Engine::Image png;
    std::string error;
    ASSERT_TRUE(Engine::Image::LoadPng(file, png, error)) << error;
    EXPECT_EQ(png.width(), 1080);
    EXPECT_EQ(png.height(), 1920);

    // The orange title banner above the list.
    const uint32_t banner = Pixel(220, 260);
    EXPECT_GT(PixelR(banner), 200u);
    EXPECT_GT(PixelR(banner), PixelG(banner) + 60);
    EXPECT_LT(PixelB(banner), 100u);
    // The progress bar: green fill on its left, its beige track further right.
    const uint32_t fill = Pixel(200, 1650), track = Pixel(700, 1650);
    EXPECT_GT(PixelG(fill), PixelR(fill) + 60);
    EXPECT_GT(PixelR(track), 180u);
    // The locked row's gold coin is drawn grey.
    const uint32_t coin = Pixel(203, 1413);
    EXPECT_GT(PixelR(coin), 120u);
    EXPECT_LT(std::abs(static_cast<int>(PixelR(coin)) - static_cast<int>(PixelB(coin))), 20);
    // Below the viewport the list is clipped: where row 7's diamond would be, the window's paper shows.
    const uint32_t paper = Pixel(203, 1579);
    EXPECT_GT(PixelR(paper), 220u);
    EXPECT_GT(PixelB(paper), 190u);
}

TEST_F(Showcase, RespondsToTaps) {
    EXPECT_EQ(parts.progressLabel->text(), "Orders collected 3/10");
    Tap({880, 1590 - 12 - 3 * 166 - 75});  // row 3's Collect button
    EXPECT_EQ(parts.progressLabel->text(), "Orders collected 4/10");
    Tap({880, 1590 - 12 - 3 * 166 - 75});  // done already
    EXPECT_EQ(parts.progressLabel->text(), "Orders collected 4/10");
    Tap({880, 1590 - 12 - 6 * 166 - 75});  // the locked row
    EXPECT_EQ(parts.progressLabel->text(), "Orders collected 4/10");

    InputScript drag;  // the list scrolls up
    drag.Drag(0, {540, 800}, {540, 1200}, 10);
    Input::Play(drag);
    Step(drag.frameCount() + 30);
    EXPECT_GT(parts.list->content()->anchoredPosition().y, 300.0f);
    EXPECT_EQ(parts.progressLabel->text(), "Orders collected 4/10");

    Tap({1000, 1690});  // the close button
    EXPECT_FALSE(parts.window->activeSelf());
    Tap({540, 960});  // the dimmed screen brings it back
    EXPECT_TRUE(parts.window->activeSelf());
}

}  // namespace
