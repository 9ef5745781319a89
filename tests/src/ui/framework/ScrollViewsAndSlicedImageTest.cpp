#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UITestSupport.h"
#include "ui/framework/AutoVelocityScrollRect.h"
#include "ui/framework/QWScrollRect.h"
#include "ui/framework/childImage.h"

using namespace UITest;
using namespace Brenlow::UI;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class ScrollViewsAndSlicedImage : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // A 400 x 400 view centred on the screen over a 800 x 1000 content anchored at its top left.
    template <class View>
    View* MakeView() {
        RectTransform* rt =
            MakeRect("view", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
        rt->gameObject()->AddComponent<Graphic>();
        auto* view = rt->gameObject()->AddComponent<View>();
        content = MakeRect("content", rt, {0, 1}, {0, 1}, {0, 1}, {}, {800, 1000});
        view->SetContent(content);
        view->SetInertia(true);
        return view;
    }
    static PointerEventData Pointer(Vector2 position, Vector2 delta = {}) {
        PointerEventData p;
        p.position = position;
        p.delta = delta;
        p.pressPosition = position - delta;
        return p;
    }
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewsAndSlicedImage, BoundedViewMovesItselfAndTwoFingersDoNothing) {
    auto* view = MakeView<QWScrollRect>();
    RectTransform* self = view->rectTransform();
    int begun = 0, ended = 0;
    view->beginDragAction = [&] { ++begun; };
    view->endDragAction = [&] { ++ended; };

    // Unbounded: the content scrolls, the view stays.
    PointerEventData start = Pointer({540, 960});
    view->OnBeginDrag(start);
    PointerEventData step = Pointer({540, 1060}, {0, 100});
    view->OnDrag(step);
    view->OnEndDrag(step);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(content->anchoredPosition().y, 0);
    ExpectVec(self->anchoredPosition(), {0, 0});

    // Bounded and well inside: the view follows the finger exactly.
    content->SetAnchoredPosition({});
    view->SetBounds(true, {0, 0}, {0, 0});
    ExpectVec(view->BoundaryScale(), {1, 1});
    PointerEventData move = Pointer({600, 990}, {60, 30});
    view->OnDrag(move);
    ExpectVec(self->anchoredPosition(), {60, 30});
    ExpectVec(content->anchoredPosition(), {0, 0});

    // With room to overshoot upwards, the vertical step is damped; the horizontal one is not.
    self->SetAnchoredPosition({0, 0});
    view->SetBounds(true, {0, 0}, {0, 1000});
    const Vector2 k = view->BoundaryScale();
    EXPECT_FLOAT_EQ(k.x, 1.0f);
    EXPECT_GT(k.y, 0.0f);
    EXPECT_LT(k.y, 1.0f);
    view->OnDrag(move);
    ExpectVec(self->anchoredPosition(), {60, 30 * k.y});

    // Two fingers down: neither mode does anything.
    InputScript two;
    two.Down(0, {100, 100}).Down(1, {200, 100}).Frame();
    Input::Play(two);
    Step(two.frameCount());
    ASSERT_EQ(Input::touchCount(), 2);
    for (bool bounded : {true, false}) {
        view->useBoundary = bounded;
        const Vector2 before = self->anchoredPosition(), contentBefore = content->anchoredPosition();
        view->OnDrag(move);
        ExpectVec(self->anchoredPosition(), before);
        ExpectVec(content->anchoredPosition(), contentBefore);
    }
}

// A flick's speed is twice the distance since the drag last turned over the time it took, when its last
// step moved at least 10 px; a shorter last step keeps the view's own speed.
TEST_F(ScrollViewsAndSlicedImage, FlickSpeedComesFromTheLastStretch) {
    auto* view = MakeView<AutoVelocityScrollRect>();
    Step();
    EXPECT_FALSE(view->horizontal());
    EXPECT_FLOAT_EQ(view->decelerationRate(), 0.135f);
    struct Case {
        float lastStep;
        bool fromStretch;
    };
    for (const Case c : {Case{12, true}, Case{8, false}}) {
        content->SetAnchoredPosition({});
        view->StopMovement();
        PointerEventData begin = Pointer({540, 390});
        view->OnBeginDrag(begin);
        PointerEventData up = Pointer({540, 400}, {0, 10});  // turns upwards at y 400
        view->OnDrag(up);
        Step(6, kFrame);  // 0.2 s
        PointerEventData last = Pointer({540, 500}, {0, c.lastStep});
        view->OnDrag(last);
        const Vector2 own = view->velocity();
        view->OnEndDrag(last);
        if (c.fromStretch)
            EXPECT_NEAR(view->velocity().y, 2 * 100 / 0.2f, 0.5f);
        else
            EXPECT_EQ(view->velocity().y, own.y);
        EXPECT_FALSE(view->dragging());
    }
}

// The drag turns round in the frame it ends: no time has passed since the turn, so the view keeps its
// own speed instead of a speed that is not a number (which would throw the content back to the top).
TEST_F(ScrollViewsAndSlicedImage, FlickTurningInTheReleaseFrameKeepsAFiniteSpeed) {
    auto* view = MakeView<AutoVelocityScrollRect>();
    Step();
    PointerEventData begin = Pointer({540, 300});
    view->OnBeginDrag(begin);
    for (int i = 1; i <= 10; ++i) {
        PointerEventData up = Pointer({540, 300 + 20.0f * i}, {0, 20});
        view->OnDrag(up);
        Step(1, kFrame);
    }
    PointerEventData back = Pointer({540, 480}, {0, -20});
    view->OnDrag(back);
    view->OnEndDrag(back);
    EXPECT_TRUE(std::isfinite(view->velocity().x));
    EXPECT_TRUE(std::isfinite(view->velocity().y));
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 100);
    Step(3, kFrame);
    EXPECT_TRUE(std::isfinite(content->anchoredPosition().y));
    EXPECT_GT(content->anchoredPosition().y, 100);
}

// A 100 x 20 sprite with 20 px caps on its own texture, drawn 200 x 40 (one unit per pixel).
std::shared_ptr<Sprite> BarSprite() {
    auto texture = Texture::FromImage(Engine::Image(100, 20, PackRGBA(255, 255, 255, 255)), "bar");
    return std::make_shared<Sprite>("bar", texture, Rect(0, 0, 100, 20), Vector2{0.5f, 0.5f},
                                    SpriteBorder{20, 0, 20, 0});
}

TEST_F(ScrollViewsAndSlicedImage, SlicedBarKeepsItsCapsAndFollowsTheFill) {
    RectTransform* rt = MakeRect("bar", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
    auto* bar = rt->gameObject()->AddComponent<childImage>();
    bar->SetSprite(BarSprite());
    bar->SetType(Engine::UI::Image::Type::Sliced);
    struct Case {
        float fill;
        float x[4];
        float u[4];
    };
    const Case cases[] = {{1.0f, {0, 20, 180, 200}, {0, 0.2f, 0.8f, 1}},
                          {0.5f, {0, 20, 80, 100}, {0, 0.2f, 0.8f, 1}},
                          {0.1f, {0, 10, 10, 20}, {0, 0.1f, 0.9f, 1}}};  // below the caps' share of 0.2
    for (const Case& c : cases) {
        bar->SetFillAmount(c.fill);
        const UIMesh& m = bar->mesh();
        ASSERT_EQ(m.vertices.size(), 12u) << c.fill;
        ASSERT_EQ(m.indices.size(), 18u) << c.fill;
        for (int q = 0; q < 3; ++q) {
            const UIVertex* v = &m.vertices[static_cast<size_t>(q) * 4];
            // (min x, min y), (min x, max y), (max x, max y), (max x, min y)
            EXPECT_NEAR(v[0].position.x, c.x[q], 1e-4f) << c.fill << " quad " << q;
            EXPECT_NEAR(v[2].position.x, c.x[q + 1], 1e-4f) << c.fill << " quad " << q;
            EXPECT_NEAR(v[0].position.y, 0, 1e-4f);
            EXPECT_NEAR(v[1].position.y, 40, 1e-4f);
            EXPECT_NEAR(v[0].uv0.x, c.u[q], 1e-4f) << c.fill << " quad " << q;
            EXPECT_NEAR(v[2].uv0.x, c.u[q + 1], 1e-4f) << c.fill << " quad " << q;
            EXPECT_NEAR(v[0].uv0.y, 0, 1e-4f);
            EXPECT_NEAR(v[1].uv0.y, 1, 1e-4f);
        }
        EXPECT_EQ(m.indices[0], 0u);
        EXPECT_EQ(m.indices[5], 0u);
        EXPECT_EQ(m.indices[6], 4u);
    }
}

TEST_F(ScrollViewsAndSlicedImage, OtherImageTypesDrawAsAnImage) {
    for (auto type : {Engine::UI::Image::Type::Simple, Engine::UI::Image::Type::Filled}) {
        RectTransform* a =
            MakeRect("child", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
        RectTransform* b =
            MakeRect("plain", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
        auto* mine = a->gameObject()->AddComponent<childImage>();
        auto* plain = b->gameObject()->AddComponent<Engine::UI::Image>();
        for (Engine::UI::Image* img : {static_cast<Engine::UI::Image*>(mine), plain}) {
            img->SetSprite(BarSprite());
            img->SetType(type);
            img->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            img->SetFillAmount(0.3f);
        }
        const UIMesh& m = mine->mesh();
        const UIMesh& p = plain->mesh();
        ASSERT_EQ(m.vertices.size(), p.vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            EXPECT_EQ(m.vertices[i].position, p.vertices[i].position);
            EXPECT_EQ(m.vertices[i].uv0, p.vertices[i].uv0);
        }
        EXPECT_EQ(m.indices, p.indices);
    }
}

}  // namespace
