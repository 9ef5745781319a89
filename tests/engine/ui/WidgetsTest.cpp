/*
 * Drives toggles and buttons with scripted touches, and checks the canvas scaler and a graphic
 * with its own mesh and hit test. A script is played first, then frames are stepped so that the
 * widgets receive it, with extra frames where a fade or scaling has to finish before the state is
 * read. Touch positions are screen pixels, which equal canvas units on the fixture's 1080 x 1920
 * canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/private/Toggle.h"
#include "engine/ui/private/ToggleGroup.h"

using namespace UITest;

namespace {

class Widgets : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // Steps exactly as many frames as the script has; a fade started by the tap may still be
    // running on return.
    void Tap(Vector2 p) {
        InputScript s;
        s.Tap(0, p);
        Input::Play(s);
        Step(s.frameCount());
    }
    // The mark is placed from the background's lower-left corner. It ignores raycasts, which
    // leaves a touch on it to the background that carries the toggle.
    Toggle* MakeToggle(const std::string& name, Rect r) {
        Graphic* bg = MakePanel(name, canvas->transform(), r);
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->SetTargetGraphic(bg);
        Graphic* check = MakePanel("check", bg->transform(), {10, 10, 20, 20});
        check->SetRaycastTarget(false);
        t->SetGraphic(check);
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(Widgets, TogglesFlipAndGroupsKeepOneOn) {
    Toggle* a = MakeToggle("a", {0, 0, 100, 100});
    Toggle* b = MakeToggle("b", {200, 0, 100, 100});
    std::vector<bool> changes;
    a->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    Tap({50, 50});
    EXPECT_TRUE(a->isOn());
    Step(10);  // the check mark fades in
    EXPECT_FLOAT_EQ(a->graphic()->rendererColor().a, 1.0f);
    Tap({50, 50});
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    Tap({250, 50});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());  // turned off by its group
    Tap({250, 50});
    EXPECT_TRUE(b->isOn());  // the last one on stays on
    group->SetAllowSwitchOff(true);
    Tap({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    b->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.back(), false);  // a's listener heard only a's changes
}

TEST_F(Widgets, ButtonTransitionsFollowItsState) {
    Graphic* g = MakePanel("button", canvas->transform(), {0, 0, 200, 100});
    auto* button = g->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(g);
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);

    InputScript press;
    // No Up follows, so the finger stays down after the script ends, until the release script
    // lifts it. Both scripts are played again for the scale transition.
    press.Down(0, {50, 50}).Frame();
    Input::Play(press);
    Step(5);  // past the fade
    EXPECT_EQ(g->rendererColor(), colors.pressedColor);
    EXPECT_TRUE(button->isPointerDown());
    InputScript release;
    release.Up(0).Frame();
    Input::Play(release);
    Step(5);
    EXPECT_EQ(g->rendererColor(), colors.normalColor);

    button->SetInteractable(false);
    Step(5);
    EXPECT_EQ(g->rendererColor(), colors.disabledColor);
    button->SetInteractable(true);

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();  // a group turns it off too
    group->SetInteractable(false);
    Step(5);
    // The button's own flag is on again, so the disabled colour comes from the group on its parent
    // canvas.
    EXPECT_EQ(g->rendererColor(), colors.disabledColor);
    group->SetInteractable(true);

    button->SetTransition(Transition::Scale);
    button->SetPressedScale(0.8f);
    // The pivot is the lower-left corner, so at 0.8 the button covers 160 x 80 and the finger at
    // (50, 50) is still on it.
    Input::Play(press);
    Step(10);
    EXPECT_NEAR(g->transform()->localScale().x, 0.8f, 1e-4f);
    Input::Play(release);
    Step(10);
    EXPECT_NEAR(g->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(Widgets, CanvasScalerMatchesWidthOrHeight) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // Scales are relative to 1080 x 1920: match 0 takes the width's ratio, 1 the height's. The
    // halfway case blends 2160 / 1080 = 2 and 1920 / 1920 = 1 geometrically, sqrt(2 * 1) = 1.414,
    // not their average of 1.5.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f, {1080, 1920}},
        {540, 960, 1.0f, 0.5f, {1080, 1920}},
        {1080, 2400, 0.0f, 1.0f, {1080, 2400}},  // a tall phone fitted by width
        {1440, 1920, 1.0f, 1.0f, {1440, 1920}},  // a wide tablet fitted by height
        {2160, 1920, 0.5f, 1.41421356f, {2160 / 1.41421356f, 1920 / 1.41421356f}},
    };
    // The resolution is global and would leak into later tests. The checks in the loop are
    // EXPECTs, which carry on after a failure; an ASSERT would return before the restore at the
    // end.
    const int w0 = Screen::width(), h0 = Screen::height();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        ExpectVec(canvas->rectTransform()->rect().size(), c.canvasSize, "canvas size");
        const auto corners = canvas->rectTransform()->GetWorldCorners();  // the canvas covers the screen
        ExpectVec(corners[0].XY(), {0, 0}, "lower left");
        ExpectVec(corners[2].XY(), {static_cast<float>(c.w), static_cast<float>(c.h)}, "upper right");
    }
    Screen::SetResolution(w0, h0);
}

// A graphic that builds its own mesh: a frame around a square hole, with its own hit test (the hole
// lets touches through).
class Frame : public MaskableGraphic {
public:
    // The hole is given in screen pixels, so it matches the mesh only while the frame's corner
    // lies at the screen origin and the canvas scale is 1. Points exactly on its border still hit
    // the frame.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const override {
        return !(screenPoint.x > 40 && screenPoint.x < 60 && screenPoint.y > 40 && screenPoint.y < 60);
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        const Rect r = GetPixelAdjustedRect();
        const Vector2 lo = r.min(), hi = r.max();
        const Vector2 a{lo.x + 40, lo.y + 40}, b{lo.x + 60, lo.y + 60};
        // Outer corners 0 to 3 run clockwise from the lower left and 4 to 7 repeat that order for
        // the hole, so 4 + i is the inner partner of i.
        const Vector2 pts[8] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}, a, {a.x, b.y}, b, {b.x, a.y}};
        for (const Vector2& p : pts)
            vh.AddVert(Vector3(p), color(), {(p.x - lo.x) / r.width, (p.y - lo.y) / r.height});
        // Each side is a quad cut into two triangles: side 0 gives (0, 1, 5) and (5, 4, 0). The
        // modulo closes the ring by joining corner 3 to corner 0.
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            vh.AddTriangle(i, j, 4 + j);
            vh.AddTriangle(4 + j, 4 + i, i);
        }
    }
};

TEST_F(Widgets, CustomGraphicsFillTheirOwnMeshAndHitTest) {
    RectTransform* rt = MakeRect("frame", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {}, {100, 100});
    auto* frame = rt->gameObject()->AddComponent<Frame>();
    frame->SetColor({1, 0, 0, 1});
    const UIMesh& mesh = frame->mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 24u);
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 p = mesh.vertices[mesh.indices[i]].position,
                      q = mesh.vertices[mesh.indices[i + 1]].position,
                      s = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product, without its sign so that winding does not matter. The sum should
        // be 10000 - 400 = 9600; triangles covering the hole would raise it.
        area += std::fabs((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    EXPECT_FLOAT_EQ(area, 100 * 100 - 20 * 20);
    EXPECT_EQ(mesh.vertices[6].uv0, Vector2(0.6f, 0.6f));
    EXPECT_EQ(mesh.vertices[0].color, Color(1, 0, 0, 1));

    Graphic* below = MakePanel("below", canvas->transform(), {0, 0, 100, 100});
    // As a later sibling this panel would lie over the frame and take its touches, so it is moved
    // beneath.
    below->transform()->SetAsFirstSibling();
    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->RaycastTop({10, 10}), frame->gameObject());
    EXPECT_EQ(es->RaycastTop({50, 50}), below->gameObject());  // through the hole
}

}  // namespace
