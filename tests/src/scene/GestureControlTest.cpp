#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITestSupport.h"
#include "scene/GestureControl.h"
#include "support/EngineTest.h"

using Engine::Camera;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;
using Modules::Core::touch::GestureControl;

namespace {

class GestureControlTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        Engine::Screen::SetResolution(1080, 1920);
        EngineTest::TearDown();
    }

    // A controller over a game camera and a UI camera (1 world unit = 100 pixels) on a screen of w x h.
    GestureControl* Make(int w, int h, float init = 5.4f, Vector2 lt = {-100, 100}, Vector2 rb = {100, -100},
                         bool withUICamera = true) {
        Engine::Screen::SetResolution(w, h);
        if (withUICamera) {
            auto* uiGo = Engine::GameObject::Create("UICamera");
            ui = uiGo->AddComponent<Camera>();
            ui->SetOrthographicSize(h / 200.0f);
        }
        auto* gameGo = Engine::GameObject::Create("GameCamera");
        game = gameGo->AddComponent<Camera>();
        auto* go = Engine::GameObject::Create("Gesture");
        go->SetActive(false);
        auto* g = go->AddComponent<GestureControl>();
        g->m_Camera_UI = ui;
        g->m_Camera_Game = game;
        g->initOrthographicSize = init;
        g->LTPos = lt;
        g->RBPos = rb;
        go->SetActive(true);
        g->SetEventCallback([this](bool moved, bool scaled) {
            moves += moved;
            scales += scaled;
        });
        return g;
    }
    Vector3 CameraPos() const { return game->transform()->position(); }
    // A quick one-finger drag from a to b over `frames` frames.
    void Drag(Vector2 a, Vector2 b, int frames, bool release = true) {
        Input::InjectTouchDown(0, a);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectTouchMove(0, a + (b - a) * (static_cast<float>(i) / frames));
            Step();
        }
        if (release) {
            Input::InjectTouchUp(0, b + (b - a) * (1.0f / frames));
            Step();
        }
    }

    Camera* ui = nullptr;
    Camera* game = nullptr;
    int moves = 0, scales = 0;
};

TEST_F(GestureControlTest, SizesScaleWithTheScreenShapeAndTallScreensPullTheVerticalBoundsIn) {
    struct Case {
        int w, h;
        float factor;
    };
    for (const Case c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1.21875f}}) {
        GestureControl* g = Make(c.w, c.h, 5.4f, {-10, 20}, {10, -20});
        EXPECT_FLOAT_EQ(g->initOrthographicSize, 5.4f * c.factor) << c.h;
        EXPECT_FLOAT_EQ(g->GetMinOrthographicSize(), 5.4f * c.factor) << c.h;
        EXPECT_FLOAT_EQ(g->GetMaxOrthographicSize(), 50.0f * c.factor) << c.h;
        EXPECT_FLOAT_EQ(game->orthographicSize(), 5.4f * c.factor) << c.h;
        const float e = 50.0f * c.factor * (1.7777778f / (static_cast<float>(c.h) / c.w) - 1.0f);
        EXPECT_NEAR(g->ltPos().y, 20.0f + e, 1e-4f) << c.h;
        EXPECT_NEAR(g->rbPos().y, -20.0f - e, 1e-4f) << c.h;
        EXPECT_EQ(g->ltPos().x, -10.0f);
        if (c.h == 2340) {
            EXPECT_LT(g->ltPos().y, 20.0f);  // inward
        }
        Engine::Object::DestroyImmediate(g->gameObject());
    }
}

TEST_F(GestureControlTest, PinchScalesTheSizeByTheFingerDistanceWithinItsLimits) {
    struct Case {
        float spread;  // final finger distance over the first
        float expected;
    };
    const Case cases[] = {{2.0f, 5.4f}, {1.5f, 7.2f}, {4.0f, 5.4f}, {0.5f, 21.6f}, {0.1f, 50.0f}};
    GestureControl* g = Make(1080, 1920, 10.8f);
    for (const Case& c : cases) {
        g->SetCameraRect({-100, 100}, {100, -100});
        ASSERT_FLOAT_EQ(game->orthographicSize(), 10.8f);
        Input::InjectTouchDown(0, {440, 960});
        Input::InjectTouchDown(1, {640, 960});
        Step();
        Input::InjectTouchMove(0, {540 - 100 * c.spread, 960});
        Input::InjectTouchMove(1, {540 + 100 * c.spread, 960});
        Step();
        EXPECT_NEAR(game->orthographicSize(), c.expected, 1e-4f) << c.spread;
        EXPECT_NEAR(g->curOrthographicSize(), c.expected, 1e-4f) << c.spread;
        Input::InjectTouchUp(0, {0, 0});
        Input::InjectTouchUp(1, {0, 0});
        Step(2);
    }
    EXPECT_GT(scales, 0);
    // Fingers on one pixel never zoom.
    g->SetCameraRect({-100, 100}, {100, -100});
    Input::InjectTouchDown(0, {540, 960});
    Input::InjectTouchDown(1, {540, 960});
    Step();
    Input::InjectTouchMove(0, {340, 960});
    Step();
    EXPECT_FLOAT_EQ(game->orthographicSize(), 10.8f);
}

// The desktop window's wheel: a notch up 10% closer, down 10% farther, within the pinch's limits, the map
// point under the pointer kept there; none while zoom is forbidden.
TEST_F(GestureControlTest, TheMouseWheelZoomsAboutThePointerWithinTheLimits) {
    GestureControl* g = Make(1080, 1920, 10.8f);
    struct Case {
        float notches;
        float expected;
    };
    for (const Case c : {Case{1, 9.72f}, Case{-1, 12.0f}, Case{30, 5.4f}, Case{-60, 50.0f}}) {
        g->SetCameraRect({-100, 100}, {100, -100});
        Input::InjectMouseMove({540, 960});
        Input::InjectMouseWheel({0, c.notches});
        Step();
        EXPECT_NEAR(game->orthographicSize(), c.expected, 1e-3f) << c.notches;
    }
    EXPECT_GT(scales, 0);

    g->SetCameraRect({-100, 100}, {100, -100});
    const Vector3 before = CameraPos();
    Input::InjectMouseMove({1040, 1900});  // off centre: the camera moves towards the pointer
    Input::InjectMouseWheel({0, 1});
    Step();
    EXPECT_GT(CameraPos().x, before.x);
    EXPECT_GT(CameraPos().y, before.y);

    g->SetEnableScale(false);
    const float size = game->orthographicSize();
    Input::InjectMouseWheel({0, 2});
    Step();
    EXPECT_FLOAT_EQ(game->orthographicSize(), size);
}

TEST_F(GestureControlTest, AQuickReleaseGlidesAndTheGlideEndsAfterThreeSeconds) {
    GestureControl* g = Make(1080, 1920);
    Step(20);  // more than 0.5 s since creation
    Drag({540, 960}, {740, 960}, 4);
    ASSERT_TRUE(g->IsScrolling());
    const Vector3 released = CameraPos();
    Step(80);  // 2.7 s of gliding in all
    EXPECT_TRUE(g->IsScrolling());
    EXPECT_LT(CameraPos().x, released.x);  // the map follows the finger: the camera goes the other way
    Step(10);
    EXPECT_FALSE(g->IsScrolling());
    const Vector3 stopped = CameraPos();
    Step(5);
    EXPECT_EQ(CameraPos(), stopped);
}

// The game's own layer has no UI camera: a slow drag then pans steadily, the map under the finger all the
// way (one screen height is twice the camera's size), and it stays where the finger left it.
TEST_F(GestureControlTest, WithoutAUICameraADragPansSteadilyWithTheFinger) {
    GestureControl* g = Make(1080, 1920, 13.0f, {-100, 100}, {100, -100}, false);
    Step(20);
    const float size = game->orthographicSize();
    const Vector3 start = CameraPos();
    Input::InjectTouchDown(0, {540, 600});
    Step();
    float last = start.y;
    for (int i = 1; i <= 6; ++i) {
        Input::InjectTouchMove(0, {540.0f, 600.0f + 100.0f * static_cast<float>(i)});
        Step();
        EXPECT_LT(CameraPos().y, last)
            << "step " << i << ": the camera keeps going down as the finger goes up";
        last = CameraPos().y;
    }
    EXPECT_NEAR(start.y - CameraPos().y, 600.0f * 2.0f * size / 1920.0f, 1e-3f);
    Step(3);  // held still, then released without a glide
    Input::InjectTouchUp(0, {540, 1200});
    Step(5);
    EXPECT_FALSE(g->IsScrolling());
    EXPECT_NEAR(CameraPos().y, last, 1e-4f);
}

TEST_F(GestureControlTest, ATouchThatBeginsOnTheUINeverPans) {
    Make(1080, 1920);
    Engine::UI::Canvas* canvas = UITest::MakeCanvas();
    UITest::MakePanel("Button", canvas->transform(), {0, 0, 1080, 600});
    Step();
    const Vector3 start = CameraPos();
    Drag({540, 300}, {540, 1500}, 6);  // slides off the button onto the map
    EXPECT_EQ(CameraPos(), start);
    EXPECT_EQ(moves, 0);
    // The same drag begun on the map pans.
    Drag({540, 900}, {540, 1500}, 6);
    EXPECT_NE(CameraPos(), start);
}

TEST_F(GestureControlTest, AScriptedMoveIsNotClampedAndTheNextPanPullsTheCameraBack) {
    GestureControl* g = Make(1080, 1920, 5.4f, {-1, 1}, {1, -1});
    g->SetCameraRect({-1, 1}, {1, -1});
    int done = 0;
    g->GameCameraAnimation(50.0f, {80, 0}, 0.5f, 0.1f, [&] { ++done; });
    Step(25);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(CameraPos().x, 80.0f, 1e-3f);
    EXPECT_NEAR(game->orthographicSize(), 50.0f, 1e-3f);
    // At the largest size there is no slack: a small pan puts the centre back inside the rectangle.
    Drag({540, 960}, {545, 960}, 2, false);
    EXPECT_LE(CameraPos().x, 1.0f + 1e-4f);
    Input::InjectTouchUp(0, {545, 960});
    Step();
    // UpGameCameraPosition is not clamped either.
    g->UpGameCameraPosition({-70, 5, 0});
    EXPECT_EQ(CameraPos().x, -70.0f);
}

TEST_F(GestureControlTest, TheBottomInsetLetsTheCameraGoDownByWhatThoseScreenPixelsSpanAtItsSize) {
    struct Case {
        float size, insetPixels;
    };
    // Rectangle bottom -1, largest size 50: without an inset the centre stops at -1 - (50 - size).
    for (const Case c : {Case{5.4f, 0.0f}, Case{5.4f, 384.0f}, Case{20.0f, 384.0f}, Case{20.0f, -50.0f}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", inset " << c.insetPixels);
        GestureControl* g = Make(1080, 1920, c.size, {-1, 1}, {1, -1});
        g->SetCameraRect({-1, 1}, {1, -1});
        g->SetBottomInset(c.insetPixels);
        for (int i = 0; i < 8; ++i) Drag({540, 400}, {540, 1800}, 4);  // the finger up: the camera down
        Step(100);
        const float inset = std::max(c.insetPixels, 0.0f);
        EXPECT_NEAR(CameraPos().y, -1.0f - (50.0f - c.size) - inset / 1920.0f * 2.0f * c.size, 1e-3f);
        Engine::Object::Destroy(g->gameObject());
        Step();
    }
}

TEST_F(GestureControlTest, WithZoomForbiddenTwoFingersDoNothing) {
    GestureControl* g = Make(1080, 1920, 10.8f);
    g->SetEnableScale(false);
    const Vector3 start = CameraPos();
    Input::InjectTouchDown(0, {440, 960});
    Input::InjectTouchDown(1, {640, 960});
    Step();
    Input::InjectTouchMove(0, {240, 960});
    Input::InjectTouchMove(1, {840, 900});
    Step();
    EXPECT_FLOAT_EQ(game->orthographicSize(), 10.8f);
    EXPECT_EQ(CameraPos(), start);
}

TEST_F(GestureControlTest, LiftingOneFingerOfAPinchPansOnWithoutAJumpAndDoesNotGlideAtOnce) {
    GestureControl* g = Make(1080, 1920, 10.8f);
    Step(20);
    Input::InjectTouchDown(0, {440, 960});
    Input::InjectTouchDown(1, {640, 960});
    Step();
    Input::InjectTouchMove(1, {700, 960});
    Step();
    Input::InjectTouchUp(1, {700, 960});
    Step();
    const Vector3 before = CameraPos();
    const float k = game->orthographicSize() / GestureControl::m_Move_Factor;
    // The remaining finger takes over where it is: no jump ...
    Input::InjectTouchMove(0, {490, 960});
    Step();
    EXPECT_NEAR(CameraPos().x, before.x, 1e-4f);
    // ... and pans from there: 50 px = 0.5 UI units to the right.
    Input::InjectTouchMove(0, {540, 960});
    Step();
    EXPECT_NEAR(CameraPos().x, before.x - 0.5f * k, 1e-3f);
    Input::InjectTouchUp(0, {600, 960});  // a quick release, within 0.5 s of the pinch
    Step();
    EXPECT_FALSE(g->IsScrolling());
}

}  // namespace
