/*
 * Checks what a UI image produces at three levels: the mesh it builds, the draw items made from it
 * and the pixels that end up lit. The fixture gives each test a canvas, and its images are
 * anchored and pivoted at the lower left, so mesh coordinates start at 0 wherever the image is
 * placed. Mesh checks read the geometry straight after a setter, without a frame in between.
 * Checks on draw items render a frame first, because the list belongs to the frame last drawn.
 * Layout sizes and the slider that drives an image's fill are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIColorEffect.h"

using namespace UITest;
using UIImage = Engine::UI::Image;

namespace {

// A sprite of the given pixel size on its own white texture, with nine-slice borders.
std::shared_ptr<Sprite> WhiteSprite(int w, int h, SpriteBorder border = {}) {
    // Opaque white leaves the image's own colour as the only tint, so colour and pixel checks can
    // use exact values.
    auto texture = Texture::FromImage(Engine::Image(w, h, PackRGBA(255, 255, 255, 255)), "white");
    return std::make_shared<Sprite>("white", texture,
                                    Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                    Vector2{0.5f, 0.5f}, border);
}

// Sums the triangles by half the absolute cross product, so winding does not matter, but
// overlapping triangles count twice and would show up as too large an area. A 60 x 100 part made
// of two triangles gives 3000 + 3000 = 6000, which is 0.3 of 200 x 100. An empty mesh gives 0.
float MeshArea(const UIMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Grows a rectangle from the first vertex rather than from the origin, which would otherwise be
// counted as part of the mesh. The mesh must have at least one vertex. Vertices are taken as they
// are, whether or not a triangle uses them.
Rect MeshBounds(const UIMesh& m) {
    Rect r(m.vertices[0].position.x, m.vertices[0].position.y, 0, 0);
    for (const UIVertex& v : m.vertices) r.Encapsulate(v.position.XY());
    return r;
}

class Images : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // The rectangle is in canvas units from the lower left corner: its x and y become the anchored
    // position, its width and height the size.
    UIImage* MakeImage(Rect r, std::shared_ptr<Sprite> sprite) {
        RectTransform* rt =
            MakeRect("image", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        auto* img = rt->gameObject()->AddComponent<UIImage>();
        img->SetSprite(std::move(sprite));
        return img;
    }
    // Pixels of the captured frame whose red channel is lit.
    int LitPixels() {
        // Each call captures a new frame, so a change made to an image since the last call is
        // counted without a Step.
        Engine::Image frame;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns int.
        EXPECT_TRUE(RenderSystem::Get().CaptureFrame(frame));
        int lit = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (PixelR(frame.At(x, y)) > 128) ++lit;
        return lit;
    }
    Canvas* canvas = nullptr;
};

TEST_F(Images, FillAmountsCoverTheirShare) {
    struct Case {
        UIImage::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;  // of the rectangle's area
        Rect bounds;  // of the drawn part, in the 200 x 100 rectangle's space (pivot at its lower left)
    };
    using F = UIImage::FillMethod;
    // Area and bounds are both needed. Area alone cannot tell 30% from the left from 30% from the
    // right (x 0 to 60 or 140 to 200), and bounds alone cannot tell the half-filled Radial90 from
    // the full one, since its diagonal half still touches all four sides.
    const Case cases[] = {
        {F::Horizontal, 0, true, 0.3f, 0.3f, {0, 0, 60, 100}},
        {F::Horizontal, 1, true, 0.3f, 0.3f, {140, 0, 60, 100}},
        {F::Vertical, 0, true, 0.6f, 0.6f, {0, 0, 200, 60}},
        {F::Vertical, 1, true, 0.25f, 0.25f, {0, 75, 200, 25}},
        {F::Radial360, 2, true, 0.25f, 0.25f, {100, 50, 100, 50}},  // from the top, clockwise: upper right
        {F::Radial360, 2, false, 0.25f, 0.25f, {0, 50, 100, 50}},   // counter-clockwise: upper left
        {F::Radial360, 0, true, 0.5f, 0.5f, {0, 0, 100, 100}},      // from the bottom, clockwise: left half
        {F::Radial360, 2, true, 0.75f, 0.75f, {0, 0, 200, 100}},
        {F::Radial360, 1, true, 1.0f, 1.0f, {0, 0, 200, 100}},
        {F::Radial180, 0, true, 0.5f, 0.5f, {0, 0, 100, 100}},  // around the bottom middle, from the left
        {F::Radial90, 0, true, 0.5f, 0.5f, {0, 0, 200, 100}},   // around the lower left: a diagonal half
        {F::Radial90, 0, true, 1.0f, 1.0f, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        UIImage* img = MakeImage({0, 0, 200, 100}, WhiteSprite(8, 8));
        img->SetType(UIImage::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        const UIMesh& m = img->mesh();
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                                 "/" + std::to_string(c.amount);
        EXPECT_NEAR(MeshArea(m) / (200 * 100), c.share, 1e-4f) << what;
        ExpectRect(MeshBounds(m), c.bounds, what);
        Object::DestroyImmediate(img->gameObject());
    }
    // A fill of zero must give no triangles at all, not flat ones, and an amount above 1 is held
    // at 1.
    UIImage* none = MakeImage({0, 0, 200, 100}, WhiteSprite(8, 8));
    none->SetType(UIImage::Type::Filled);
    none->SetFillAmount(0.0f);
    EXPECT_TRUE(none->mesh().indices.empty());
    none->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(none->fillAmount(), 1.0f);
}

TEST_F(Images, FilledBarDrawsItsShareOnScreen) {
    UIImage* bar = MakeImage({100, 100, 400, 50}, WhiteSprite(8, 8));
    bar->SetColor({1, 0, 0, 1});
    bar->SetType(UIImage::Type::Filled);
    bar->SetFillMethod(UIImage::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Step();
    // A quarter of 400 columns is 100, over the full 50 rows; at 0.8 it is 320 columns.
    EXPECT_EQ(LitPixels(), 100 * 50);
    bar->SetFillAmount(0.8f);
    EXPECT_EQ(LitPixels(), 320 * 50);
    bar->SetFillMethod(UIImage::FillMethod::Radial360);
    bar->SetFillAmount(0.5f);
    // Half of 400 x 50 is 10000 pixels. The tolerance allows for pixels along the edges of the
    // radial cut.
    EXPECT_NEAR(LitPixels(), 200 * 50, 100);
}

TEST_F(Images, SlicedKeepsItsCornersAndSimpleKeepsItsAspect) {
    UIImage* panel = MakeImage({0, 0, 100, 60}, WhiteSprite(30, 30, {10, 5, 10, 5}));
    panel->SetType(UIImage::Type::Sliced);
    const UIMesh& m = panel->mesh();
    // ASSERT, because the lines below index up to vertex 26. The nine quads go column by column
    // from the lower left, four vertices each, so a column takes 12: quads start at 0, 4 and 8 in
    // the first column, and at 12 and 24 in the next two. Vertex 2 of a quad is the corner
    // opposite its first, so 26 gives the right edge and 10 the top.
    ASSERT_EQ(m.vertices.size(), 9u * 4u);
    float xs[4], ys[4];
    xs[0] = m.vertices[0].position.x;
    ys[0] = m.vertices[0].position.y;
    xs[1] = m.vertices[12].position.x;  // second column
    ys[1] = m.vertices[4].position.y;   // second row
    xs[2] = m.vertices[24].position.x;
    ys[2] = m.vertices[8].position.y;
    xs[3] = m.vertices[26].position.x;
    ys[3] = m.vertices[10].position.y;
    EXPECT_EQ(std::vector<float>(xs, xs + 4), (std::vector<float>{0, 10, 90, 100}));
    EXPECT_EQ(std::vector<float>(ys, ys + 4), (std::vector<float>{0, 5, 55, 60}));
    EXPECT_NEAR(m.vertices[12].uv0.x, 10.0f / 30.0f, 1e-5f);  // the inner edge of the texture
    panel->SetFillCenter(false);
    EXPECT_EQ(panel->mesh().vertices.size(), 8u * 4u);
    // The left and right borders need 10 + 10 = 20 units and only 12 are there, so each shrinks to
    // 6 instead of overlapping the other.
    panel->transform()->GetComponent<RectTransform>()->SetSizeDelta({12, 60});  // narrower than the borders
    ExpectRect(MeshBounds(panel->mesh()), {0, 0, 12, 60});
    EXPECT_NEAR(panel->mesh().vertices[12].position.x, 6, 1e-4f);

    UIImage* icon = MakeImage({0, 0, 100, 100}, WhiteSprite(200, 100));
    // A 200 x 100 sprite fits a 100 x 100 rectangle at 100 x 50. The pivot decides where the spare
    // 50 units of height go: all above at pivot 0, half on each side at 0.5, where local
    // coordinates also run from -50.
    icon->SetPreserveAspect(true);
    ExpectRect(MeshBounds(icon->mesh()), {0, 0, 100, 50});  // pivot at the lower left: kept there
    icon->rectTransform()->SetPivot({0.5f, 0.5f});
    ExpectRect(MeshBounds(icon->mesh()), {-50, -25, 100, 50});
}

TEST_F(Images, NativeSizeAndLayoutSizesComeFromTheSprite) {
    UIImage* img = MakeImage({0, 0, 10, 10}, WhiteSprite(64, 32, {4, 4, 4, 4}));
    img->SetNativeSize();
    ExpectVec(img->rectTransform()->rect().size(), {64, 32});
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(img->rectTransform()), 64);
    img->SetType(UIImage::Type::Sliced);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(img->rectTransform()), 8);  // its borders
    // Back to Simple, since a sliced image prefers only the width of its borders (4 + 4 = 8) and
    // the fitter would not follow the sprite's width.
    img->SetType(UIImage::Type::Simple);
    auto* fitter = img->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The sprite changes after the fitter is in place, and nothing asks for a rebuild here: the
    // new width of 20 has to arrive with the next step.
    img->SetSprite(WhiteSprite(20, 32));
    Step();
    EXPECT_FLOAT_EQ(img->rectTransform()->rect().width, 20);
}

TEST_F(Images, DrawItemsCarryMasksGroupAlphaAndGrey) {
    Graphic* view = MakePanel("view", canvas->transform(), {100, 100, 200, 200});
    view->SetColor({0, 0, 0, 0});  // invisible
    view->gameObject()->AddComponent<RectMask2D>();
    auto* group = view->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // The icon spans 250 to 350 on screen in both directions, so it sticks out of the mask, which
    // ends at 300, and has to be clipped rather than culled.
    RectTransform* rt = MakeRect("icon", view->transform(), {0, 0}, {0, 0}, {0, 0}, {150, 150}, {100, 100});
    auto* img = rt->gameObject()->AddComponent<UIImage>();
    img->SetSprite(WhiteSprite(4, 4));
    img->SetColor({1, 0, 0, 1});
    rt->gameObject()->AddComponent<UIColorEffect>()->SetColorFactor(1.0f);
    Step();
    RenderSystem::Get().RenderFrame();
    const DrawList& list = RenderSystem::Get().drawList();
    const DrawItem* item = nullptr;
    for (const DrawItem& d : list.items())
        if (d.texture == img->mainTexture()) item = &d;
    ASSERT_NE(item, nullptr);
    // The view spans x 100..300 and y 100..300 up from the bottom: rows 1620..1820 of the 1920 target.
    EXPECT_EQ(item->clip, (RectInt{100, 1620, 200, 200}));
    EXPECT_EQ(item->grey, 255);
    // The group's alpha of 0.5 gives 255 * 0.5 = 127.5, rounded to 128. Red is multiplied by the
    // same alpha, so it drops from 255 to 128 as well.
    EXPECT_EQ(PixelA(item->color), 128u);
    EXPECT_EQ(PixelR(item->color), 128u);  // premultiplied

    // At 600 to 700 on screen the icon no longer touches the mask, and no draw item with its
    // texture may remain.
    rt->SetAnchoredPosition({500, 500});  // wholly outside the mask: culled
    Step();
    RenderSystem::Get().RenderFrame();
    for (const DrawItem& d : RenderSystem::Get().drawList().items()) EXPECT_NE(d.texture, img->mainTexture());
}

TEST_F(Images, SliderValueDrivesItsFillAndHandle) {
    Graphic* track = MakePanel("track", canvas->transform(), {100, 100, 400, 40});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("fill", track->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    auto* fillImage = fill->gameObject()->AddComponent<UIImage>();
    RectTransform* handle = MakeRect("handle", track->transform(), {0, 0}, {0, 1}, {.5f, .5f}, {}, {20, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range is set up, so the list holds only the changes made from here on.
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // Whole numbers round 2.6 to 3, which is 3 / 10 = 0.3 of the range. With a plain fill image
    // the slider moves the anchors; once the image is Filled, it sets the fill amount instead.
    slider->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.3f);
    fillImage->SetType(UIImage::Type::Filled);
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.5f);

    InputScript drag;  // press at 80% of the track, drag to its end and beyond
    // The track spans x 100 to 500, so the press at 420 gives (420 - 100) / 400 = 0.8, a value of
    // 8. Beyond 500 the value stays at 10, and moving further adds no entry because the value no
    // longer changes.
    drag.Down(0, {420, 120}).Frame().MoveTo(0, {700, 120}, 2).Up(0).Frame();
    Input::Play(drag);
    Step(drag.frameCount());
    EXPECT_EQ(values, (std::vector<float>{3, 5, 8, 10}));
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
