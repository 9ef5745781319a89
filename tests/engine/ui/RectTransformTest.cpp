/*
 * Checks how anchors, pivot, anchored position and size delta place a rectangle in its parent, and
 * that the placement holds through resizing, scaling, moving, reparenting and copying. All tests
 * start from one parent of 400 by 300 with its pivot in the centre. Expected rectangles are
 * measured from the parent's pivot, so its lower-left corner is (-200, -150) there, while in the
 * world that corner lies at (0, 0).
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Object.h"

using namespace UITest;

namespace {

class RectTransforms : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = MakeRect("parent", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 150}, {400, 300});
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransforms, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vector2 amin, amax, pivot, anchored, sizeDelta;
        Rect inParent;     // at a 400 x 300 parent (its rect is -200..200, -150..150)
        // Shows which part is tied to the anchors: with the anchors together the size stays and
        // only the place follows, with them apart the size grows too. The top bar goes from 400 to
        // 600 wide but stays 40 high.
        Rect afterResize;  // after the parent grows to 600 x 200
    };
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-40, -5, 100, 50},
         {-40, -5, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {-190, -140, 380, 280},
         {-290, -90, 580, 180}},
        {"top left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {50, 50},
         {-190, 90, 50, 50},
         {-290, 40, 50, 50}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 40}, {-200, 110, 400, 40}, {-300, 60, 600, 40}},
        {"right half", {.5f, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {5, -150, 200, 300}, {5, -100, 300, 200}},
        {"bottom right, pivot off centre",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {80, 20},
         {110, -140, 80, 20},
         {210, -90, 80, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(c.name, parent, c.amin, c.amax, c.pivot, c.anchored, c.sizeDelta);
        ExpectRect(InParent(rt), c.inParent, c.name);
        ExpectVec(rt->anchoredPosition(), c.anchored, c.name);
        parent->SetSizeDelta({600, 200});
        ExpectRect(InParent(rt), c.afterResize, c.name);
        // Going back must restore the first rectangle exactly, which fails if a resize adds
        // changes to the old place instead of working it out anew from the anchors.
        parent->SetSizeDelta({400, 300});
        ExpectRect(InParent(rt), c.inParent, std::string(c.name) + " back");
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(RectTransforms, WorldCornersFollowTheChain) {
    RectTransform* child = MakeRect("child", parent, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40});
    const auto c = child->GetWorldCorners();  // parent centre at (200, 150): its lower left at (0, 0)
    // Corners run clockwise from the lower left: lower left, upper left, upper right, lower right.
    ExpectVec(c[0].XY(), {10, 20});
    ExpectVec(c[1].XY(), {10, 60});
    ExpectVec(c[2].XY(), {40, 60});
    ExpectVec(c[3].XY(), {40, 20});
    parent->SetLocalScale({2, 2, 1});
    // Scaling works from the parent's pivot at (200, 150). The corner lies (-160, -90) from it,
    // doubled to (-320, -180), so it ends at (-120, -30).
    ExpectVec(child->GetWorldCorners()[2].XY(), {200 + (-200 + 40) * 2.0f, 150 + (-150 + 60) * 2.0f});
}

TEST_F(RectTransforms, EdgeInsetsOffsetsAndSizeWithAnchors) {
    RectTransform* rt = MakeRect("rt", parent);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    // Each call sets one axis only, so the top inset must survive this one. The top edge stays at
    // 150 - 10 = 140 and the bottom at 90.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 70);
    ExpectRect(InParent(rt), {-180, 90, 70, 50});

    rt->SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchor corners to the rectangle's own: (-200, -150) plus (10, 20) is
    // the lower left, (200, 150) plus (-30, -40) the upper right.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(InParent(rt), {-190, -130, 360, 240});
    ExpectVec(rt->offsetMin(), {10, 20});
    ExpectVec(rt->offsetMax(), {-30, -40});

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    // The size delta is the width less the distance between the anchors: 100 - 400.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300);
}

TEST_F(RectTransforms, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("rt", parent, {0, 0}, {0, 0}, {.5f, .5f}, {50, 50}, {20, 20});
    // The local position counts from the parent's pivot, the anchored one from the anchor in the
    // lower-left corner, so the two differ by (200, 150).
    rt->SetLocalPosition({0, 0, 0});  // the parent's centre
    ExpectVec(rt->anchoredPosition(), {200, 150});
    rt->SetPosition({0, 0, 0});  // the parent's lower-left corner in the world
    ExpectVec(rt->anchoredPosition(), {0, 0});
}

TEST_F(RectTransforms, ReparentingKeepsTheLayoutOrTheWorldPlace) {
    RectTransform* other = MakeRect("other", nullptr, {0, 0}, {0, 0}, {0, 0}, {1000, 0}, {200, 100});
    RectTransform* a = MakeRect("a", parent, {0, 0}, {1, 1}, {.5f, .5f}, {}, {-10, -10});
    RectTransform* b = MakeRect("b", parent, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    // Taken before the move, as the position is compared with it afterwards.
    const Vector3 bWorld = b->position();

    a->SetParent(other, false);  // the layout is kept: it stretches over the new parent
    // Both anchors follow the new parent of 200 by 100, and the size delta of -10 leaves 5 on each
    // side.
    ExpectRect(InParent(a), {5, 5, 190, 90});
    b->SetParent(other, true);  // the world place is kept
    EXPECT_NEAR(b->position().x, bWorld.x, 1e-3f);
    EXPECT_NEAR(b->position().y, bWorld.y, 1e-3f);
    // Keeping the world place means rewriting the layout: world x 5 is 995 to the left of the new
    // parent's corner at 1000.
    ExpectVec(b->anchoredPosition(), {-995, 5});
}

TEST_F(RectTransforms, ChildrenFollowAGrandparentResize) {
    RectTransform* mid = MakeRect("mid", parent, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    RectTransform* leaf = MakeRect("leaf", mid, {1, 1}, {1, 1}, {1, 1}, {}, {10, 10});
    ExpectRect(InParent(leaf), {190, 140, 10, 10});
    // Nothing is set on the middle rectangle; it stretches with the parent, and the leaf has to
    // follow its new corner: 50 - 10 = 40.
    parent->SetSizeDelta({100, 100});
    ExpectRect(InParent(leaf), {40, 40, 10, 10});
}

TEST_F(RectTransforms, CopiesKeepTheirLayoutUnderANewParent) {
    RectTransform* row = MakeRect("row", parent, {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-20, 60});
    MakeRect("icon", row, {0, .5f}, {0, .5f}, {0, .5f}, {10, 0}, {40, 40});
    RectTransform* wide = MakeRect("wide", nullptr, {0, 0}, {0, 0}, {.5f, .5f}, {}, {800, 600});
    // False keeps the layout values instead of the world place, so the copy stretches to 800 - 20
    // = 780 where the source row is 380 wide.
    GameObject* copy = Object::Instantiate(row->gameObject(), wide, false);
    auto* copyRt = RectTransform::Of(copy);
    ASSERT_NE(copyRt, nullptr);
    ExpectRect(InParent(copyRt), {-390, 230, 780, 60});
    auto* icon = RectTransform::Of(copy->child(0));
    ASSERT_NE(icon, nullptr);
    // The row's pivot is at its top centre, so its left middle is (-390, -30). The icon starts 10
    // to the right and reaches 20 below that.
    ExpectRect(InParent(icon), {-380, -50, 40, 40});
}

TEST_F(RectTransforms, AddingARectTransformKeepsThePlacement) {
    GameObject* go = GameObject::Create("plain", parent);
    go->transform()->SetLocalPosition({30, 40, 5});
    auto* rt = go->AddComponent<RectTransform>();
    // The depth of 5 has to survive as well, although the anchored position covers only x and y.
    EXPECT_EQ(rt->localPosition(), Vector3(30, 40, 5));
    ExpectVec(rt->anchoredPosition(), {30, 40});  // anchors at the centre of the parent
    rt->SetPivot({0, 0});                         // the pivot moves the rectangle, not the anchored position
    ExpectRect(InParent(rt), {30, 40, 100, 100});
}

}  // namespace
