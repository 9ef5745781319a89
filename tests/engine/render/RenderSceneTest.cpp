/*
 * Builds small scenes on a tiny screen, renders them through the shared RenderSystem and checks
 * mostly single pixels, along with counters, visibility flags and coordinate conversions. The
 * fixture supplies one camera; a test places squares with Put, captures with Frame and reads
 * colours with At. A captured image is a snapshot, so a test that changes the scene has to call
 * Frame again before probing. Squares overlap on purpose, and each probe point is chosen by which
 * of them cover it, so moving or resizing a sprite means working its probes out again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

constexpr uint32_t kRed = PackRGBA(255, 0, 0, 255);
constexpr uint32_t kGreen = PackRGBA(0, 255, 0, 255);
constexpr uint32_t kBlue = PackRGBA(0, 0, 255, 255);
constexpr uint32_t kBlack = PackRGBA(0, 0, 0, 255);

// A 100 x 100 screen and a camera seeing 10 x 10 world units: 10 pixels per unit.
class RenderSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        Screen::SetResolution(100, 100);
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        // Camera::main() is expected to return this camera even when a second, untagged one
        // exists; the viewport test checks that.
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        // The orthographic size is half the visible height, so 5 shows y from -5 to 5, and x
        // likewise on this square screen.
        camera->SetOrthographicSize(5.0f);
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The resolution is static state that outlives the fixture. Other fixtures assert a 1080 x
        // 1920 screen, so the small one must not leak out of here.
        Screen::SetResolution(1080, 1920);
    }

    // A solid 10 x 10 pixel sprite (one world unit), or two-tone: left half `color`, right half `right`.
    static std::shared_ptr<Sprite> Solid(uint32_t color, uint32_t right = 0) {
        Image img(10, 10, color);
        if (right)
            for (int y = 0; y < 10; ++y)
                for (int x = 5; x < 10; ++x) img.Set(x, y, right);
        return std::make_shared<Sprite>("solid", Texture::FromImage(img), Rect(0, 0, 10, 10),
                                        Vector2{0.5f, 0.5f}, SpriteBorder{}, 10.0f);
    }
    // Position and scale are local to `parent` when one is given. The order of Put calls matters:
    // sprites that tie on every sorting key are stacked by when they were enabled, the latest on
    // top.
    SpriteRenderer* Put(const std::shared_ptr<Sprite>& sprite, Vector3 at, Transform* parent = nullptr,
                        float scale = 1.0f) {
        GameObject* go = GameObject::Create("sprite", parent);
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale({scale, scale, 1.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }
    Image Frame() {
        Image img;
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function returning Image. A failed capture is therefore reported, but the test runs
        // on with whatever `img` holds.
        EXPECT_TRUE(RenderSystem::Get().CaptureFrame(img));
        return img;
    }
    // The frame's pixel at a world point seen by the camera.
    uint32_t At(const Image& img, float wx, float wy) const {
        const Vector3 s = camera->WorldToScreenPoint({wx, wy, 0});
        // Screen y grows upwards while image rows count from the top, hence the flip. World (0, 3)
        // is screen (50, 80), which reads column 50, row 100 - 1 - 80 = 19. Nothing is clamped, so
        // the point must lie inside the view.
        return img.At(static_cast<int>(s.x), img.height() - 1 - static_cast<int>(s.y));
    }

    Camera* camera = nullptr;
};

TEST_F(RenderSceneTest, LayersThenOrderThenDistanceThenEnableOrder) {
    const int front = SortingLayer::Define("RenderTestFront");
    SpriteRenderer* red = Put(Solid(kRed), {0, 0, 0}, nullptr, 3.0f);
    red->SetSortingLayerID(front);
    SpriteRenderer* green = Put(Solid(kGreen), {0.5f, 0, 0}, nullptr, 3.0f);
    green->SetSortingOrder(50);
    Put(Solid(kBlue), {1, 0, 0}, nullptr, 3.0f);
    Image img = Frame();
    // Along x, red spans -1.5 to 1.5, green -1 to 2 and blue -0.5 to 2.5. So 0.2 lies under all
    // three, 1.8 under green and blue, and 2.45 under blue alone.
    EXPECT_EQ(At(img, 0.2f, 0), kRed);    // a higher layer beats any order
    EXPECT_EQ(At(img, 1.8f, 0), kGreen);  // order 50 over blue's 0
    EXPECT_EQ(At(img, 2.45f, 0), kBlue);

    // Equal layer and order: the farther along the sort axis goes first.
    red->SetSortingLayerID(0);
    green->SetSortingOrder(0);
    red->transform()->SetLocalPosition({0, 0, 1});  // farther in z: behind
    img = Frame();
    // At -0.8 only red and green overlap, as blue starts at -0.5, so the probe compares just those
    // two.
    EXPECT_EQ(At(img, -0.8f, 0), kGreen);
    // Top-down sorting: lower on the map stands in front.
    RenderSystem::Get().SetTransparencySortAxis({0, 1, 0});
    // Red now spans y from -2 to 1 and still covers the probe at y = 0. Its z is back at 0,
    // leaving y as the only difference.
    red->transform()->SetLocalPosition({0, -0.5f, 0});
    img = Frame();
    EXPECT_EQ(At(img, -0.8f, 0), kRed);
    // A full tie: the one enabled later draws on top.
    red->transform()->SetLocalPosition({0.5f, 0, 0});
    img = Frame();
    // All three squares cover 0.6 with equal keys; blue wins because it was put last.
    EXPECT_EQ(At(img, 0.6f, 0), kBlue);
}

TEST_F(RenderSceneTest, SortingGroupDrawsAnActorsPartsTogether) {
    // Actor A: body and hat; actor B: one part with a high order, overlapping A's body.
    GameObject* a = GameObject::Create("A");
    auto* groupA = a->AddComponent<SortingGroup>();
    groupA->SetSortingOrder(1);
    SpriteRenderer* body = Put(Solid(kGreen), {0, 0, 0}, a->transform(), 4.0f);
    SpriteRenderer* hat = Put(Solid(kRed), {0, 1.5f, 0}, a->transform(), 2.0f);
    hat->SetSortingOrder(10);
    GameObject* b = GameObject::Create("B");
    b->AddComponent<SortingGroup>();
    SpriteRenderer* other = Put(Solid(kBlue), {1.5f, 0, 0}, b->transform(), 4.0f);
    // 100 beats the hat's 10 and the body's 0, yet it counts only within B's group. Between the
    // actors the groups' own orders are compared.
    other->SetSortingOrder(100);
    body->SetSortingOrder(0);

    Image img = Frame();
    // Body and blue part overlap here; the hat starts at y = 0.5 and stays out of it.
    EXPECT_EQ(At(img, 0.5f, 0), kGreen);  // A sorts as a whole above B
    EXPECT_EQ(At(img, 0, 1.5f), kRed);    // inside A the hat beats the body
    EXPECT_EQ(At(img, 3.0f, 0), kBlue);
    // Raise B's group: the whole of B goes above the whole of A.
    b->GetComponent<SortingGroup>()->SetSortingOrder(2);
    img = Frame();
    EXPECT_EQ(At(img, 0.5f, 0), kBlue);
    // Blue begins at x = -0.5, so A's body still shows here although B is now in front.
    EXPECT_EQ(At(img, -1.5f, 0), kGreen);
    // Without its group, B's part sorts on its own order again.
    Object::Destroy(b->GetComponent<SortingGroup>());
    Step();
    // B's part now brings its own order of 100 to the comparison, so group A needs more than that
    // to come out on top.
    groupA->SetSortingOrder(200);
    img = Frame();
    EXPECT_EQ(At(img, 0.5f, 0), kGreen);
}

// What picks the object in front under a tap: the sort's verdict on two renderers, checked against the
// pixel the frame paints where both overlap.
TEST_F(RenderSceneTest, PaintsOverTellsWhichOfTwoRenderersTheFrameShowsOnTop) {
    const int front = SortingLayer::Define("RenderTestFront");
    // One row of the table: `setUp` adjusts two renderers that start out identical, and `redOnTop`
    // is the verdict expected from both the painted pixel and PaintsOver.
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer& red, SpriteRenderer& green)> setUp;
        bool redOnTop;
    };
    // Puts the renderer under a new object carrying a SortingGroup, and returns the group so that
    // a case can add a second renderer to it or nest it in another group.
    auto group = [](SpriteRenderer& r, int order) {
        auto* g = GameObject::Create("group")->AddComponent<SortingGroup>();
        g->SetSortingOrder(order);
        r.transform()->SetParent(g->transform(), false);
        return g;
    };
    const Case cases[] = {
        {"a higher order", [](SpriteRenderer& r, SpriteRenderer&) { r.SetSortingOrder(3); }, true},
        {"a higher layer beats any order",
         [&](SpriteRenderer& r, SpriteRenderer& g) {
             r.SetSortingLayerID(front);
             g.SetSortingOrder(99);
         },
         true},
        {"equal order, farther along the sort axis",
         [](SpriteRenderer& r, SpriteRenderer&) {
             r.transform()->SetLocalPosition({0, 0, 1});
         },
         false},
        {"a full tie: the one enabled later", [](SpriteRenderer&, SpriteRenderer&) {}, false},
        {"a group sorts as one: its order against the other's",
         [&](SpriteRenderer& r, SpriteRenderer& g) {
             // The 500 is compared only inside red's group. Outside, the group's 1 meets green's
             // 2, so green is on top.
             r.SetSortingOrder(500);
             group(r, 1);
             g.SetSortingOrder(2);
         },
         false},
        {"inside one group, their own orders",
         [&](SpriteRenderer& r, SpriteRenderer& g) {
             // Green's group is created first and red then joins it, which leaves their own
             // orders, 1 against 0, to decide.
             SortingGroup* shared = group(g, 0);
             r.transform()->SetParent(shared->transform(), false);
             r.SetSortingOrder(1);
         },
         true},
        {"nested groups: the outermost that differs decides",
         [&](SpriteRenderer& r, SpriteRenderer& g) {
             auto* outer = GameObject::Create("outer")->AddComponent<SortingGroup>();
             outer->SetSortingOrder(4);
             // The inner group's 50 is never weighed against green: the outermost group's 4 meets
             // green's 5 first, and green wins.
             group(r, 50)->transform()->SetParent(outer->transform(), false);
             g.SetSortingOrder(5);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Red is created before green in each round, which is why the full tie expects green.
        SpriteRenderer* red = Put(Solid(kRed), {0, 0, 0});
        SpriteRenderer* green = Put(Solid(kGreen), {0, 0, 0});
        c.setUp(*red, *green);
        Step();
        EXPECT_EQ(At(Frame(), 0, 0), c.redOnTop ? kRed : kGreen);
        EXPECT_EQ(RenderSystem::Get().PaintsOver(*red, *green), c.redOnTop);
        // Swapping the arguments must flip the answer, and a renderer never paints over itself, so
        // the relation behaves as a strict order.
        EXPECT_EQ(RenderSystem::Get().PaintsOver(*green, *red), !c.redOnTop);
        EXPECT_FALSE(RenderSystem::Get().PaintsOver(*red, *red));
        // A case may have put the renderers under groups, so the climb finds the root and removes
        // the whole tree. With a shared group both climbs reach the same root, so the second
        // relies on the objects staying usable after Destroy until the next Step.
        for (SpriteRenderer* r : {red, green}) {
            GameObject* top = r->gameObject();
            while (top->parent()) top = top->parent();
            Object::Destroy(top);
        }
        // Lets the destruction take effect, so that this case's sprites do not show up in the next
        // one's frame.
        Step();
    }
}

TEST_F(RenderSceneTest, CameraZoomAndMoveMapWorldToScreen) {
    Put(Solid(kRed, kGreen), {3, 2, 0});
    camera->transform()->SetPosition({3, 2, -10});
    camera->SetOrthographicSize(2.5f);  // 20 pixels per unit
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    const Vector3 s = camera->WorldToScreenPoint({3, 2, 0});
    EXPECT_FLOAT_EQ(s.x, 50.0f);
    EXPECT_FLOAT_EQ(s.y, 50.0f);
    // The z passed in is the distance from the camera: -10 + 10 gives world z 0. The view is 5
    // units wide around (3, 2), so screen (0, 0), the bottom left, is (3 - 2.5, 2 - 2.5) = (0.5,
    // -0.5).
    const Vector3 corner = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(corner.x, 0.5f);
    EXPECT_FLOAT_EQ(corner.y, -0.5f);
    EXPECT_FLOAT_EQ(corner.z, 0.0f);
    const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint({17, 83, 0}));
    EXPECT_NEAR(back.x, 17.0f, 1e-4f);
    EXPECT_NEAR(back.y, 83.0f, 1e-4f);

    Image img = Frame();
    // The one-unit sprite is 20 pixels wide around the centre: columns 40..59.
    EXPECT_EQ(img.At(40, 50), kRed);
    // Columns 49 and 50 are the two sides of the colour seam. These probes index image pixels
    // directly, with rows counted from the top, to pin the edges exactly.
    EXPECT_EQ(img.At(49, 50), kRed);
    EXPECT_EQ(img.At(50, 50), kGreen);
    EXPECT_EQ(img.At(59, 41), kGreen);
    // Columns 60 and 39 and row 39 are the first pixels outside the square, so an edge off by one
    // pixel would fail here.
    EXPECT_EQ(img.At(60, 50), kBlack);
    EXPECT_EQ(img.At(39, 50), kBlack);
    EXPECT_EQ(img.At(50, 39), kBlack);
}

TEST_F(RenderSceneTest, CullingSkipsWhatNoCameraSees) {
    SpriteRenderer* near = Put(Solid(kRed), {0, 0, 0});
    SpriteRenderer* far = Put(Solid(kRed), {40, 0, 0});
    SpriteRenderer* hidden = Put(Solid(kRed), {1, 1, 0});
    hidden->gameObject()->SetLayer(5);
    // Every bit except bit 5 is set, so the camera draws all layers but the hidden sprite's.
    camera->SetCullingMask(~(1 << 5));
    // The visibility flags and visibleCount are read after a capture because they describe what a
    // render found.
    Frame();
    EXPECT_TRUE(near->isVisible());
    EXPECT_FALSE(far->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(RenderSystem::Get().visibleCount(), 1u);
    // Inactive or destroyed renderers are gone from the frame.
    near->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(RenderSystem::Get().visibleCount(), 0u);
    // Culled renderers still count as registered: `far` and `hidden` remain, while the deactivated
    // `near` has dropped out.
    EXPECT_EQ(RenderSystem::Get().rendererCount(), 2u);
    Object::Destroy(far->gameObject());
    Step();
    EXPECT_EQ(RenderSystem::Get().rendererCount(), 1u);
}

TEST_F(RenderSceneTest, FlipColourAndAlpha) {
    SpriteRenderer* a = Put(Solid(kRed, kGreen), {-2, 0, 0});
    SpriteRenderer* b = Put(Solid(kRed, kGreen), {2, 0, 0});
    b->SetFlipX(true);
    SpriteRenderer* c = Put(Solid(PackRGBA(255, 255, 255, 255)), {0, 3, 0});
    // Half of 255 is 127.5, so the check below allows one step either way for rounding.
    c->SetColor(Color(1, 1, 1, 0.5f));
    SpriteRenderer* d = Put(Solid(PackRGBA(255, 255, 255, 255)), {0, -3, 0});
    // The renderer's colour multiplies the texture, so white texels come out pure blue.
    d->SetColor(Color(0, 0, 1, 1));
    Image img = Frame();
    EXPECT_EQ(At(img, -2.3f, 0), kRed);
    EXPECT_EQ(At(img, -1.7f, 0), kGreen);
    EXPECT_EQ(At(img, 1.7f, 0), kGreen);  // mirrored
    EXPECT_EQ(At(img, 2.3f, 0), kRed);
    EXPECT_NEAR(PixelR(At(img, 0, 3)), 128, 1);  // half white over black
    EXPECT_EQ(At(img, 0, -3), kBlue);
    (void)a;
}

TEST_F(RenderSceneTest, RotatedSpriteDrawsTurned) {
    Image img(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) img.Set(x, y, kGreen);
    auto wide = std::make_shared<Sprite>("wide", Texture::FromImage(img), Rect(0, 0, 20, 10),
                                         Vector2{0.5f, 0.5f}, SpriteBorder{}, 10.0f);
    SpriteRenderer* r = Put(wide, {0, 0, 0});
    r->transform()->SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: the right half points up
    Image frame = Frame();
    EXPECT_EQ(At(frame, 0, 0.5f), kGreen);
    EXPECT_EQ(At(frame, 0, -0.5f), kRed);
    // Unrotated, the sprite would reach x = 1 and cover this point. Turned, it spans only -0.5 to
    // 0.5 across and -1 to 1 upwards.
    EXPECT_EQ(At(frame, 0.8f, 0), kBlack);
    EXPECT_EQ(At(frame, 0, 1.2f), kBlack);
}

TEST_F(RenderSceneTest, MaterialParametersShapeTheSprite) {
    SpriteRenderer* fill = Put(Solid(kRed), {-2, 0, 0}, nullptr, 2.0f);
    // Calling material() gives this renderer its own copy, so the change does not reach sprites
    // that still use the default material.
    fill->material()->SetFloat(Material::FillAmountProperty, 0.5f);
    SpriteRenderer* shared = Put(Solid(kRed), {2, 0, 0}, nullptr, 2.0f);
    SpriteRenderer* grey = Put(Solid(kRed), {0, 3, 0});
    grey->material()->SetFloat(Material::GreyProperty, 1.0f);
    SpriteRenderer* pie = Put(Solid(kGreen), {0, -3, 0}, nullptr, 2.0f);
    pie->material()->SetFloat(Material::FracProperty, 0.25f);
    EXPECT_NE(fill->sharedMaterial(), shared->sharedMaterial());  // the copy is fill's own
    EXPECT_EQ(shared->sharedMaterial(), Material::Default());

    Image img = Frame();
    EXPECT_EQ(At(img, -2.5f, 0), kRed);
    // The sprite spans -3 to -1; a fill of 0.5 keeps the part left of -2.
    EXPECT_EQ(At(img, -1.5f, 0), kBlack);  // right half not filled
    EXPECT_EQ(At(img, 1.5f, 0), kRed);
    const uint32_t g = At(img, 0, 3);
    // Equal red and green channels on a pure red texture show that the colour was removed; the
    // next check rules out plain black.
    EXPECT_EQ(PixelR(g), PixelG(g));
    EXPECT_GT(PixelR(g), 0u);
    EXPECT_EQ(At(img, 0.5f, -2.5f), kGreen);  // top-right quarter of the pie
    EXPECT_EQ(At(img, -0.5f, -2.5f), kBlack);
    EXPECT_EQ(At(img, 0.5f, -3.5f), kBlack);
}

TEST_F(RenderSceneTest, ClonesKeepTheirSortingAndDrawToo) {
    SpriteRenderer* r = Put(Solid(kRed), {0, 0, 0});
    r->SetSortingOrder(7);
    Put(Solid(kGreen), {0, 0, 0})->SetSortingOrder(3);
    GameObject* clone = Object::Instantiate(r->gameObject());
    clone->transform()->SetLocalPosition({3, 0, 0});
    auto* cr = clone->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(cr);
    EXPECT_EQ(cr->sortingOrder(), 7);
    Image img = Frame();
    // Green was enabled later, so red shows here only because of its order, 7 against 3.
    EXPECT_EQ(At(img, 0, 0), kRed);
    EXPECT_EQ(At(img, 3, 0), kRed);
    EXPECT_EQ(RenderSystem::Get().visibleCount(), 3u);
}

TEST_F(RenderSceneTest, OverlaysDrawOverTheCamerasInOrder) {
    Put(Solid(kRed), {0, 0, 0}, nullptr, 10.0f);
    auto& rs = RenderSystem::Get();
    auto solid = [](uint32_t color, RectInt area) {
        // Captured by value, because the callback runs during a later capture, when the arguments
        // of `solid` are gone.
        return [color, area](DrawList& list, const RectInt&) {
            DrawItem it;
            it.color = color;
            it.clip = area;
            // The rectangle is far larger than the screen, so `clip` alone decides which pixels
            // are painted.
            it.x0 = -1e4f;
            it.y0 = -1e4f;
            it.x1 = 1e4f;
            it.y1 = 1e4f;
            list.AddRect(it);
        };
    };
    rs.AddOverlay(10, solid(kBlue, {0, 0, 10, 10}));
    // Added second but with the lower order, so blue covering it at (5, 5) shows that the order
    // decides, not the sequence of calls.
    const int token = rs.AddOverlay(5, solid(kGreen, {0, 0, 20, 20}));
    Image img = Frame();
    EXPECT_EQ(img.At(5, 5), kBlue);
    EXPECT_EQ(img.At(15, 15), kGreen);
    EXPECT_EQ(img.At(50, 50), kRed);
    rs.RemoveOverlay(token);
    img = Frame();
    EXPECT_EQ(img.At(15, 15), kRed);
}

TEST_F(RenderSceneTest, ScreenshotWritesThePng) {
    Put(Solid(kGreen), {0, 0, 0});
    const std::string file = dir.File("shot.png");
    ASSERT_TRUE(RenderSystem::Get().SaveScreenshot(file));
    Image back;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(file, back, error)) << error;
    EXPECT_EQ(back.width(), 100);
    EXPECT_EQ(back.At(50, 50), kGreen);
    EXPECT_EQ(back.At(0, 0), kBlack);
}

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Put(Solid(kRed), {0, 0, 0}, nullptr, 10.0f);
    GameObject* go = GameObject::Create("Second");
    auto* second = go->AddComponent<Camera>();
    second->SetRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));  // top-right quarter of the screen
    second->SetBackgroundColor(Color(0, 0, 1, 1));
    second->SetDepth(1);
    second->transform()->SetPosition({100, 100, 0});  // sees nothing but its background
    EXPECT_EQ(Camera::main(), camera);
    Image img = Frame();
    // Viewport fractions count y upwards, so the second camera covers columns 50 to 99 and image
    // rows 0 to 49. This probe is inside that area, and the next one is in the opposite quarter.
    EXPECT_EQ(img.At(75, 25), kBlue);
    EXPECT_EQ(img.At(25, 75), kRed);
    second->SetDepth(-1);  // now drawn first, then covered by the main camera
    img = Frame();
    EXPECT_EQ(img.At(75, 25), kRed);
}

}  // namespace
