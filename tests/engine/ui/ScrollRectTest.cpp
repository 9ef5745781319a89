#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace UITest;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ScrollViews : public TestSupport::EngineTest {
protected:
    // A 400 x 400 view at (100, 100) with a 1000-high content anchored at its top (and 800 wide, anchored
    // left), scrolling both ways.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        Graphic* view = MakePanel("view", canvas->transform(), {100, 100, 400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("content", view->transform(), {0, 1}, {0, 1}, {0, 1}, {}, {800, 1000});
        scroll->SetContent(content);
    }
    void Play(const InputScript& s, int extra = 0) {
        Input::Play(s);
        runtime->StepFrames(s.frameCount() + extra, kDt);
    }
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViews, MovementTypesAtTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        float whileDragged;  // content y after dragging down 200 past its top edge (the drag starts after 10)
        float settled;       // one second after the release
    };
    // Elastic: the rubber band gives (1 - 1 / (190 * 0.55 / 400 + 1)) * 400 = 82.85 of the 190, then springs
    // back.
    const Case cases[] = {{ScrollRect::MovementType::Elastic, -82.854f, 0.0f},
                          {ScrollRect::MovementType::Clamped, 0.0f, 0.0f},
                          {ScrollRect::MovementType::Unrestricted, -190.0f, -190.0f}};
    for (const Case& c : cases) {
        content->SetAnchoredPosition({});
        scroll->SetMovementType(c.type);
        scroll->SetInertia(false);
        InputScript s;
        s.Down(0, {300, 300}).Frame().MoveTo(0, {300, 100}, 20).Frame();
        Play(s);
        EXPECT_NEAR(content->anchoredPosition().y, c.whileDragged, 0.05f) << static_cast<int>(c.type);
        InputScript up;
        up.Up(0).Frame();
        Play(up, 60);
        EXPECT_NEAR(content->anchoredPosition().y, c.settled, 0.5f) << static_cast<int>(c.type);
        EXPECT_TRUE(Input::touches().empty());
    }
}

TEST_F(ScrollViews, DragFollowsTheFingerOnEnabledAxesOnly) {
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    InputScript s;
    s.Down(0, {300, 300}).Frame().MoveTo(0, {250, 320}, 2).MoveTo(0, {150, 520}, 5);
    Play(s);
    // From the drag's start (the first step, at (275, 310)) the finger went up 210.
    EXPECT_NEAR(content->anchoredPosition().y, 210, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_TRUE(scroll->dragging());
}

TEST_F(ScrollViews, InertiaGlidesAndSlowsByTheDecelerationRate) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetHorizontal(false);
    InputScript flick;  // 20 pixels a frame upwards = 1200 per second
    flick.Down(0, {300, 200}).Frame().MoveTo(0, {300, 400}, 10).Up(0).Frame();
    Play(flick);
    const float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 800.0f);  // the drag's speed, smoothed over its frames
    EXPECT_LT(v0, 1200.0f);
    const float y0 = content->anchoredPosition().y;
    runtime->StepFrames(60, kDt);
    EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f);
    EXPECT_GT(content->anchoredPosition().y, y0 + 300.0f);

    scroll->SetInertia(false);  // without inertia the content stops with the finger
    InputScript again;
    again.Down(0, {300, 200}).Frame().MoveTo(0, {300, 400}, 10).Up(0).Frame();
    Play(again);
    const float y1 = content->anchoredPosition().y;
    runtime->StepFrames(10, kDt);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y1);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(ScrollViews, NormalizedPositionAndWheel) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);    // at the top
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);  // at the left
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);  // the bottom shows: 1000 - 400
    scroll->SetNormalizedPosition({1.0f, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);

    Input::SetMouseEmulatesTouch(false);
    InputScript wheel;
    wheel.MouseMove({300, 300}).Wheel({0, 1}).Frame();  // up one notch: the content moves down
    Play(wheel);
    EXPECT_NEAR(content->anchoredPosition().y, 300 - scroll->scrollSensitivity(), 1e-3f);
    InputScript far;
    far.Wheel({0, 100}).Frame();  // clamped at the top
    Play(far);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollViews, ShortContentRestsByItsPivot) {
    content->SetSizeDelta({400, 100});
    scroll->SetInertia(false);
    InputScript s;
    s.Drag(0, {300, 300}, {300, 200}, 5);
    Play(s, 60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);  // back at the top
}

// A view that takes over the drag: it counts the steps and only scrolls while a flag is on.
class GatedScroll : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        if (open) ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        ++ends;
        ScrollRect::OnEndDrag(e);
    }
    bool open = false;
    int begins = 0, drags = 0, ends = 0;
};

TEST_F(ScrollViews, DerivedViewsCanTakeOverTheDragHandlers) {
    GameObject* viewGo = scroll->gameObject();
    Object::DestroyImmediate(scroll);
    auto* gated = viewGo->AddComponent<GatedScroll>();
    gated->SetContent(content);
    gated->SetInertia(false);
    InputScript s;
    s.Drag(0, {300, 200}, {300, 400}, 4);
    Play(s);
    EXPECT_EQ(gated->begins, 1);
    EXPECT_EQ(gated->drags, 4);
    EXPECT_EQ(gated->ends, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    gated->open = true;
    Play(s);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
}

// Paged along x: 1200 of content in a 400 view are three pages. A drag shorter than the share snaps back,
// a longer one turns one page, and SetPage keeps within the pages; the content glides there.
TEST_F(ScrollViews, PagingTurnsOnePageOrSnapsBack) {
    content->SetSizeDelta({1200, 400});
    scroll->SetVertical(false);
    scroll->SetPaging(true);
    std::vector<int> snapped;
    scroll->onPageSnapped().AddListener([&](int page) { snapped.push_back(page); });
    struct Case {
        float fingerDx;  // the drag's length; it starts 10 px after the press
        int page;
        float restX;
    };
    const Case cases[] = {{-100, 0, 0},     // 90 of 400 is below 0.3 of a page: back to page 0
                          {-160, 1, -400},  // 150: the next page
                          {-160, 2, -800},  // and the last
                          {-300, 2, -800},  // no page past the last
                          {200, 1, -400}};  // backwards
    for (const Case& c : cases) {
        InputScript s;
        s.Down(0, {300, 300}).Frame().MoveTo(0, {300 + c.fingerDx, 300}, 10).Up(0).Frame();
        Play(s, 120);
        EXPECT_EQ(scroll->currentPage(), c.page) << c.fingerDx;
        EXPECT_NEAR(content->anchoredPosition().x, c.restX, 0.05f) << c.fingerDx;
        EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    }
    EXPECT_EQ(snapped, (std::vector<int>{0, 1, 2, 2, 1}));

    EXPECT_EQ(scroll->pageCount(), 3);
    scroll->SetPage(7);
    runtime->StepFrames(120, kDt);
    EXPECT_EQ(scroll->currentPage(), 2);
    EXPECT_NEAR(content->anchoredPosition().x, -800, 0.05f);
    scroll->SetPage(-1);
    runtime->StepFrames(1, kDt);
    // One frame covers 5 / 60 of the way.
    EXPECT_NEAR(content->anchoredPosition().x, -800 + 800 * 5.0f / 60.0f, 0.05f);
}

}  // namespace
