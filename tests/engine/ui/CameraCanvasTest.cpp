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
        if (d.kind != DrawKind::Triangles) continue;
        const auto& v = RenderSystem::Get().drawList().vertices();
        float x0 = 1e9f, y0 = 1e9f;
        for (uint32_t i = 0; i < d.indexCount; ++i) {
            const DrawVertex& p = v[RenderSystem::Get().drawList().indices()[d.firstIndex + i]];
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
        }
        if (std::abs(x0 - 100) < 0.5f && std::abs(y0 - (1920 - 300)) < 0.5f) found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(CameraCanvases, TweensDriveUIValues) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("bar", canvas->transform());
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::Image::Type::Filled);
    image->SetFillAmount(0);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* slider = MakeRect("slider", canvas->transform())->gameObject()->AddComponent<Slider>();
    Tweens::FillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Value(slider, 0.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPos(rt, Vector2{100, 50}, 0.5f).SetEase(Ease::Linear);
    Step(31);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    ExpectVec(rt->anchoredPosition(), {100, 50});
}

}  // namespace
