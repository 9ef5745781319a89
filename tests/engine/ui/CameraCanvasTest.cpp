/*
 * Runs a UI canvas through a camera, through the rasterizer's draw list and through tweens, and
 * checks the numbers that come out. Each test builds its own canvas and panels, steps the engine
 * so that placement, input and tweens take effect, then reads the results from the components or
 * from the render system. UI positions count y up from the bottom of a 1080 x 1920 screen, while
 * draw items and captured pixels count rows down from the top, hence the many "1920 - y" terms.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"

using namespace UITest;

namespace {

class CameraCanvases : public TestSupport::EngineTest {};

TEST_F(CameraCanvases, ACanvasInFrontOfACameraMapsScreenPointsThroughIt) {
    GameObject* camGo = GameObject::Create("UICamera");
    camGo->transform()->SetPosition({100, 50, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);  // 19.2 world units over 1920 pixels: 1 unit = 100 pixels
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    Step();

    // The canvas takes the camera's x and y and sits planeDistance in front of it. Its scale of
    // 0.01 turns 1920 canvas units into the 19.2 world units the camera sees, so its rect still
    // measures in pixels.
    const Vector3 centre = canvas->transform()->position();
    EXPECT_NEAR(centre.x, 100, 1e-4f);
    EXPECT_NEAR(centre.y, 50, 1e-4f);
    EXPECT_NEAR(centre.z, -10 + canvas->planeDistance(), 1e-3f);
    EXPECT_NEAR(canvas->transform()->lossyScale().x, 0.01f, 1e-6f);
    ExpectVec(canvas->rectTransform()->rect().size(), {1080, 1920});

    int clicks = 0;
    Graphic* g = MakePanel("button", canvas->transform(), {100, 200, 300, 100});
    g->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->RaycastTop({150, 250}), g->gameObject());
    EXPECT_EQ(es->RaycastTop({50, 250}), nullptr);
    Vector2 local;
    // The local point is relative to the panel's pivot at its lower left: (250, 300) - (100, 200)
    // = (150, 100). WorldToScreenPoint then goes the other way and brings the pivot itself back to
    // (100, 200).
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(g->rectTransform(), {250, 300}, cam, local));
    ExpectVec(local, {150, 100});
    const Vector2 back = RectTransformUtility::WorldToScreenPoint(cam, g->transform()->position());
    ExpectVec(back, {100, 200});

    InputScript tap;
    tap.Tap(0, {150, 250});
    Input::Play(tap);
    Step(tap.frameCount());
    EXPECT_EQ(clicks, 1);

    RenderSystem::Get().RenderFrame();  // drawn where the screen points say
    bool found = false;
    for (const DrawItem& d : RenderSystem::Get().drawList().items()) {
        // A plain panel goes as a rectangle; a mesh by its vertices.
        if (d.kind == DrawKind::Rect && std::abs(d.x0 - 100) < 0.5f && std::abs(d.y0 - (1920 - 300)) < 0.5f)
            found = true;
        if (d.kind != DrawKind::Triangles) continue;
        // The vertices and indices are shared by the whole draw list, so an item's corners are
        // reached through its own index range, starting at firstIndex.
        const auto& v = RenderSystem::Get().drawList().vertices();
        float x0 = 1e9f, y0 = 1e9f;
        for (uint32_t i = 0; i < d.indexCount; ++i) {
            const DrawVertex& p = v[RenderSystem::Get().drawList().indices()[d.firstIndex + i]];
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
        }
        // With rows counted downwards, the smallest x and y are the upper left corner. The panel's
        // top edge is at y 200 + 100 = 300, which is row 1620.
        if (std::abs(x0 - 100) < 0.5f && std::abs(y0 - (1920 - 300)) < 0.5f) found = true;
    }
    EXPECT_TRUE(found);
}

// A straight panel goes to the rasterizer as the rectangle it is (drawn a row at a time, able to hide
// what lies under it) and paints exactly its pixels; a turned one keeps its triangles.
TEST_F(CameraCanvases, StraightPanelsGoAsRectanglesAndTurnedOnesAsTriangles) {
    Canvas* canvas = MakeCanvas();
    Graphic* straight = MakePanel("straight", canvas->transform(), {100, 200, 300, 100});
    straight->SetColor(Color(1, 0, 0, 1));
    Graphic* turned = MakePanel("turned", canvas->transform(), {500, 900, 200, 200});
    turned->SetColor(Color(0, 0, 1, 1));
    turned->transform()->SetLocalEulerAngles({0, 0, 30});
    Step();
    Engine::Image frame;
    // The capture has to come first: the draw list read below and the probed pixels then describe
    // the same frame.
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(frame));
    int rects = 0, meshes = 0;
    for (const DrawItem& d : RenderSystem::Get().drawList().items()) {
        if (d.kind == DrawKind::Rect && d.x0 == 100 && d.x1 == 400 && d.y0 == 1920 - 300 &&
            d.y1 == 1920 - 200)
            ++rects;
        // Full blue singles out the turned panel, since the straight one is pure red.
        if (d.kind == DrawKind::Triangles && PixelB(d.color) == 255) ++meshes;
    }
    EXPECT_EQ(rects, 1) << "the straight panel as one rectangle";
    EXPECT_EQ(meshes, 1) << "the turned panel as its triangles";
    const uint32_t red = PackRGBA(255, 0, 0, 255);
    struct Probe {
        int x, y;
        bool inside;
    };
    // The rectangle is half open: columns 100 to 399 and rows 1620 to 1719 are painted. The first
    // two probes are its opposite corner pixels, the other four lie one pixel beyond each edge.
    for (const Probe& p : {Probe{100, 1620, true}, Probe{399, 1719, true}, Probe{99, 1650, false},
                           Probe{400, 1650, false}, Probe{200, 1619, false}, Probe{200, 1720, false}})
        EXPECT_EQ(frame.At(p.x, p.y) == red, p.inside) << p.x << ", " << p.y;
}

TEST_F(CameraCanvases, TweensDriveUIValues) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("bar", canvas->transform());
    // Spelled in full because Engine::Image is the pixel image that CaptureFrame fills.
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::Image::Type::Filled);
    image->SetFillAmount(0);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* slider = MakeRect("slider", canvas->transform())->gameObject()->AddComponent<Slider>();
    // Three of the four tweens run on the bar object at once, each on a different property, so the
    // checks also show that they do not displace one another.
    Tweens::FillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Value(slider, 0.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPos(rt, Vector2{100, 50}, 0.5f).SetEase(Ease::Linear);
    // The steps must outlast the 0.5 seconds of the tweens. With linear easing a shorter run would
    // leave the values part of the way, and the checks want the end values.
    Step(31);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    ExpectVec(rt->anchoredPosition(), {100, 50});
}

}  // namespace
