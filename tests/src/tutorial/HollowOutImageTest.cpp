/*
 * Builds a hollow-out mask on a 200 x 100 rectangle and checks the mesh it generates, the touches
 * it takes and its animated targets. The shape tests write the mask's fields, rebuild through
 * Mesh() and compare positions, or the index lists from Triangles(), with figures worked out by
 * hand. Vertex order matters as much as position: in frame mode the mask's four corners come first
 * and the hole's outline follows from index 4. The animation tests need Step() to move time on
 * before the final values and the callback appear.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "tutorial/HollowOutImage.h"

using Brenlow::UI::HollowOutImage;
using Engine::Vector2;

namespace {

class HollowOutImageTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before any engine object is created.
        EngineTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Hallow");
        rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({200, 100});
        mask = go->AddComponent<HollowOutImage>();
    }
    const Engine::UI::UIMesh& Mesh() {
        // The tests assign the shape fields directly, so the mesh is marked dirty before each
        // read; otherwise a test could compare the previous shape.
        mask->SetVerticesDirty();
        return mask->mesh();
    }
    std::vector<std::array<uint32_t, 3>> Triangles() {
        const auto& idx = Mesh().indices;
        std::vector<std::array<uint32_t, 3>> out;
        // Testing i + 2 < size drops an incomplete last triple and, unlike size - 2, cannot wrap
        // round when the list is empty.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) out.push_back({idx[i], idx[i + 1], idx[i + 2]});
        return out;
    }
    // Checks do not stop the test, so callers assert the vertex count before they index. x and y
    // allow 1e-3 for rounding; z must be exactly 0.
    static void ExpectAt(const Engine::UI::UIVertex& v, Vector2 p, const char* what) {
        EXPECT_NEAR(v.position.x, p.x, 1e-3f) << what;
        EXPECT_NEAR(v.position.y, p.y, 1e-3f) << what;
        EXPECT_EQ(v.position.z, 0.0f) << what;
    }
    Engine::UI::RectTransform* rect = nullptr;
    HollowOutImage* mask = nullptr;
};

TEST_F(HollowOutImageTest, VertexAndTriangleCountsOfEveryShape) {
    // With n points per quarter the ring has 8 + 4n vertices. A frame adds the 4 mask corners and
    // takes one triangle per ring edge plus 4 bridges: n = 3 gives 20 + 4 = 24 of each. A filled
    // circle adds only the centre: n = 0 gives 9 vertices and 8 triangles.
    const struct {
        bool circle, reverse;
        int precision;
        size_t vertices, triangles;
    } cases[] = {
        {true, false, 25, 112, 112},  // the defaults, frame mode
        {true, true, 25, 109, 108},   // the defaults, filled
        {true, false, 0, 12, 12},     // no arc points: the eight ends A to H
        {true, true, 0, 9, 8},       {true, false, 3, 24, 24},
        {false, false, 25, 8, 8},  // the rectangle ignores the precision
        {false, true, 25, 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "circle " << c.circle << " reverse " << c.reverse << " n " << c.precision);
        mask->HollowCircle = c.circle;
        mask->Reverse = c.reverse;
        mask->precision = c.precision;
        const auto& m = Mesh();
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.indices.size(), c.triangles * 3);
    }
}

TEST_F(HollowOutImageTest, RoundedFrameListsTheRingClockwiseAndFansEachQuarterToItsCorner) {
    // An off-centre pivot shows that corners are measured from it: 0.25 of 200 puts the left edge
    // at -50 and the right at 150.
    rect->SetPivot({0.25f, 0.5f});
    mask->origin = {30, 10};
    mask->radius = 20;
    mask->cornerSize = {6, 4};
    mask->precision = 1;  // one point in the middle of each quarter, 45 degrees round
    const auto& m = Mesh();
    ASSERT_EQ(m.vertices.size(), 16u);
    // The mask's corners from its pivot: top-left, top-right, bottom-right, bottom-left.
    ExpectAt(m.vertices[0], {-50, 50}, "top-left");
    ExpectAt(m.vertices[1], {150, 50}, "top-right");
    ExpectAt(m.vertices[2], {150, -50}, "bottom-right");
    ExpectAt(m.vertices[3], {-50, -50}, "bottom-left");
    // The offset of the arc's middle point, 20 * sin 45 = 14.14 on both axes. Each arc is centred
    // on a corner of the box origin ± cornerSize, so the top-right one starts from (30 + 6, 10 +
    // 4) and its point is near (50.14, 28.14).
    const float s = 20.0f * std::sin(45.0f * 0.017453292f);
    const Vector2 ring[12] = {
        {24, 34},         {36, 34},   // A, B: the top edge
        {36 + s, 14 + s},             // top-right arc
        {56, 14},         {56, 6},    // C, D: the right edge
        {36 + s, 6 - s},              // bottom-right arc
        {36, -14},        {24, -14},  // E, F: the bottom edge
        {24 - s, 6 - s},              // bottom-left arc
        {4, 6},           {4, 14},    // G, H: the left edge
        {24 - s, 14 + s},             // top-left arc
    };
    for (int k = 0; k < 12; ++k) ExpectAt(m.vertices[static_cast<size_t>(4 + k)], ring[k], "ring");
    // Ring edges fan to the nearest mask corner: A-B and the top-right arc go to corner 1. Where
    // the fan moves to the next corner, a bridge such as {8, 1, 2} fills the gap along the mask's
    // side; {4, 0, 1} closes the loop.
    const std::vector<std::array<uint32_t, 3>> want = {
        {5, 4, 1},  {6, 5, 1},   {7, 6, 1},   {8, 7, 1},   {8, 1, 2},  {9, 8, 2},   {10, 9, 2}, {11, 10, 2},
        {11, 2, 3}, {12, 11, 3}, {13, 12, 3}, {14, 13, 3}, {14, 3, 0}, {15, 14, 0}, {4, 15, 0}, {4, 0, 1}};
    EXPECT_EQ(Triangles(), want);
}

TEST_F(HollowOutImageTest, FilledCircleIsAFanFromTheCentre) {
    mask->Reverse = true;
    mask->origin = {-10, 5};
    mask->radius = 30;
    mask->precision = 1;
    const auto& m = Mesh();
    ASSERT_EQ(m.vertices.size(), 13u);
    ExpectAt(m.vertices[0], {-10, 5}, "centre");
    ExpectAt(m.vertices[1], {-10, 35}, "A, with no corner size the top of the circle");
    ExpectAt(m.vertices[2], {-10, 35}, "B coincides with A");
    ExpectAt(m.vertices[4], {20, 5}, "C");
    std::vector<std::array<uint32_t, 3>> want;
    for (uint32_t k = 1; k <= 11; ++k) want.push_back({0, k, k + 1});
    // The last ring vertex joins back to the first, closing the circle.
    want.push_back({0, 12, 1});
    EXPECT_EQ(Triangles(), want);
}

TEST_F(HollowOutImageTest, RectangleHoleIsDividedByTheMaskScaleInBothModes) {
    mask->HollowCircle = false;
    mask->origin = {20, -10};
    mask->size = {40, 30};
    // size counts as a half extent and is divided by the scale on each axis: 40 / 2 = 20 gives x
    // from 0 to 40 around 20, and 30 / 0.5 = 60 gives y from -70 to 50 around -10.
    mask->transform()->SetLocalScale({2, 0.5f, 1});
    const auto& m = Mesh();
    ASSERT_EQ(m.vertices.size(), 8u);
    ExpectAt(m.vertices[4], {0, 50}, "hole top-left");
    ExpectAt(m.vertices[5], {40, 50}, "hole top-right");
    ExpectAt(m.vertices[6], {40, -70}, "hole bottom-right");
    ExpectAt(m.vertices[7], {0, -70}, "hole bottom-left");
    // Each side of the frame is a quad between a mask edge and the matching hole edge, split in
    // two: {4, 0, 1} and {4, 1, 5} make the top.
    const std::vector<std::array<uint32_t, 3>> frame = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                                        {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    EXPECT_EQ(Triangles(), frame);
    mask->Reverse = true;
    const std::vector<std::array<uint32_t, 3>> filled = {{4, 5, 7}, {5, 6, 7}};
    EXPECT_EQ(Triangles(), filled);
    EXPECT_EQ(Mesh().vertices.size(), 8u) << "the mask's corners stay in the mesh, unused";
}

TEST_F(HollowOutImageTest, ColourIsEightBitAndTextureFollowsThePivot) {
    mask->HollowCircle = false;
    // The extra 0.001 is about a quarter of an 8-bit step (150.255 of 255), so it must vanish when
    // the alpha is quantised to 150.
    mask->SetColor(Engine::Color(0, 0, 0, 150.0f / 255.0f + 0.001f));
    for (const auto& v : Mesh().vertices) {
        EXPECT_FLOAT_EQ(v.color.a, 150.0f / 255.0f);
        EXPECT_EQ(v.uv0.x, 0.0f) << "no sprite: every texture coordinate is (0, 0)";
        EXPECT_EQ(v.uv0.y, 0.0f);
    }
    auto atlas = Engine::SpriteAtlas::Load("Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    auto white = atlas->GetSprite("white");
    mask->sprite(white);
    const Engine::Vector4 uv = Engine::UI::DataUtility::GetOuterUV(white.get());
    const auto& m = Mesh();
    // Vertex 0 is the top-left corner (-100, 50) of a centred 200 x 100 mask: the sprite's top-left.
    EXPECT_NEAR(m.vertices[0].uv0.x, uv.x, 1e-5f);
    EXPECT_NEAR(m.vertices[0].uv0.y, uv.w, 1e-5f);
    EXPECT_NEAR(m.vertices[2].uv0.x, uv.z, 1e-5f);
    EXPECT_NEAR(m.vertices[2].uv0.y, uv.y, 1e-5f);
}

TEST_F(HollowOutImageTest, NegativeCornerSizeBuildsAsZeroAndStaysZero) {
    mask->precision = 2;
    mask->cornerSize = {0, 0};
    // A copy, not a reference, so these vertices outlive the rebuild below.
    const auto plain = Mesh().vertices;
    mask->cornerSize = {-5, -1};
    const auto clamped = Mesh().vertices;
    ASSERT_EQ(plain.size(), clamped.size());
    for (size_t i = 0; i < plain.size(); ++i)
        ExpectAt(clamped[i], {plain[i].position.x, plain[i].position.y}, "v");
    EXPECT_EQ(mask->cornerSize.x, 0.0f);
    EXPECT_EQ(mask->cornerSize.y, 0.0f);
}

TEST_F(HollowOutImageTest, TouchesPassOnlyInsideTheTargetRectangle) {
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    auto* target = button->AddComponent<Engine::UI::RectTransform>();
    // Centred on (500, 400), the target covers x 450 to 550 and y 370 to 430; the points at 551
    // and 431 lie just outside it.
    target->SetSizeDelta({100, 60});
    button->transform()->SetPosition({500, 400, 0});
    EXPECT_TRUE(mask->IsRaycastLocationValid({500, 400}, nullptr)) << "no target: the mask takes every touch";
    mask->SetTarget(target);
    mask->HollowCircle = true;
    mask->origin = {500, 400};
    mask->radius = 10;  // a drawn circle smaller than the target's rectangle
    const struct {
        Vector2 point;
        bool taken;
    } cases[] = {
        {{500, 400}, false}, {{545, 425}, false}, {{551, 400}, true}, {{500, 431}, true}, {{0, 0}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(mask->IsRaycastLocationValid(c.point, nullptr), c.taken) << c.point.x << "," << c.point.y;
    Engine::Object::DestroyImmediate(button);
    EXPECT_TRUE(mask->IsRaycastLocationValid({500, 400}, nullptr)) << "a destroyed target counts as none";
}

TEST_F(HollowOutImageTest, AnimatedRectangleStartsAtTheCapturedSizeAndCompletesOnce) {
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    auto* target = button->AddComponent<Engine::UI::RectTransform>();
    int completed = 0;
    // A marker unlike both the start and end sizes, so a write by the call itself would show.
    mask->size = {7, 7};
    mask->SetTarget({12, 34}, {200, 100}, {100, 50}, 0.3f, target, [&] { ++completed; });
    EXPECT_FALSE(mask->HollowCircle);
    EXPECT_EQ(mask->targetRect.Get(), target);
    EXPECT_EQ(mask->origin.x, 12.0f);
    EXPECT_EQ(mask->size.x, 7.0f) << "the call itself writes no size";
    Step(2);
    EXPECT_LE(mask->size.x, 200.0f);
    EXPECT_GT(mask->size.x, 100.0f);
    // Both axes run 2:1 from start to end, so the ratio holds at any moment of the tween.
    EXPECT_NEAR(mask->size.y * 2, mask->size.x, 1e-3f);
    EXPECT_NEAR(mask->mesh().vertices[5].position.x, 12 + mask->size.x, 1e-3f) << "each step rebuilds";
    // With the two steps above, 14 in all, which must outlast the 0.3 s.
    Step(12);
    EXPECT_EQ(mask->size.x, 100.0f);
    EXPECT_EQ(mask->size.y, 50.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(HollowOutImageTest, AnimatedCirclesTweenRadiusAndCornerTogetherWithOneCompletion) {
    int completed = 0;
    // Set opposite to what the circle overload leaves, as is the corner size, so the checks prove
    // that the call changes them.
    mask->HollowCircle = false;
    mask->cornerSize = {9, 9};
    mask->SetTarget({0, 0}, 400.0f, 100.0f, 0.2f, nullptr, [&] { ++completed; });
    EXPECT_TRUE(mask->HollowCircle);
    EXPECT_EQ(mask->cornerSize.x, 0.0f);
    Step(10);
    EXPECT_EQ(mask->radius, 100.0f);
    EXPECT_EQ(completed, 1);
    // This overload animates the corner size as well as the radius; the count going from 1 to 2
    // shows one callback for both.
    mask->SetTarget({0, 0}, 50.0f, 80.0f, {0, 0}, {40, 20}, 0.2f, nullptr, [&] { ++completed; });
    Step(10);
    EXPECT_EQ(mask->radius, 80.0f);
    EXPECT_EQ(mask->cornerSize.x, 40.0f);
    EXPECT_EQ(mask->cornerSize.y, 20.0f);
    EXPECT_EQ(completed, 2) << "only the radius tween calls back";
    // The overload with a lone vector sets the size at once, with no step needed.
    mask->SetTarget(Vector2{33, 44});
    EXPECT_EQ(mask->size.x, 33.0f);
}

}  // namespace
