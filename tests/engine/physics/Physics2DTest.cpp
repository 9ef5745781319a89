/*
 * Checks ray, point and camera-ray queries against box, circle and polygon colliders. Each test
 * places objects in the scene and queries at once, without stepping a frame first, so changes to
 * transforms, layers and enabled state must be visible immediately. Hits come back ordered by
 * distance, and a caller's array receives as many of the nearest as it can hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/private/CircleCollider2D.h"
#include "engine/physics/private/PolygonCollider2D.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Physics2DTest : public TestSupport::EngineTest {
protected:
    // Position and layer are set before the collider is added, so the collider starts out with
    // both in place.
    GameObject* Box(const std::string& name, Vector3 at, Vector2 size = {1, 1}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject()->name());
        return out;
    }
};

}  // namespace

TEST_F(Physics2DTest, RayHitsComeNearestFirstWithTheirObjects) {
    // Created first although it is farthest, so creation order can't pass for distance order.
    Box("far", {5, 0});
    GameObject* c = GameObject::Create("near");
    c->transform()->SetPosition({1, 0});
    c->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    GameObject* p = GameObject::Create("middle");
    p->transform()->SetPosition({3, 0});
    p->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}});
    Box("aside", {3, 5});

    const auto hits = Physics2D::RaycastAll({-2, 0}, {1, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}));
    ASSERT_EQ(hits.size(), 3u);
    // The circle's left edge is at 1 - 0.5 = 0.5, which is 2.5 from the origin at -2.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    // At y = 0 the left side is halfway between x = -0.5 and x = 0, so it is met at 3 - 0.25 =
    // 2.75, and 2.75 + 2 = 4.75.
    EXPECT_NEAR(hits[1].distance, 4.75f, 1e-4f);  // the slanted side of the triangle
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 4.5f, 1e-4f);

    // A length limit stops short of the far box; a two-entry buffer keeps the two nearest.
    EXPECT_EQ(Physics2D::RaycastAll({-2, 0}, {1, 0}, 5.0f).size(), 2u);
    RaycastHit2D buffer[2];
    EXPECT_EQ(Physics2D::Raycast({-2, 0}, {1, 0}, ContactFilter2D{}, buffer), 2);
    EXPECT_EQ(buffer[1].gameObject()->name(), "middle");
}

TEST_F(Physics2DTest, RayStartingInsideMeetsAtZero) {
    Box("box", {0, 0}, {2, 2});
    const auto hits = Physics2D::RaycastAll({0.2f, 0}, {0, 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].distance, 0.0f);
}

TEST_F(Physics2DTest, PointTestsFollowTheTransformAndTheLayerMask) {
    GameObject* box = Box("box", {10, 0}, {4, 1}, 3);
    box->transform()->SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 4 tall
    Box("ui-only", {10, 0}, {1, 1}, 5);

    // The turned box reaches y = 2 and so holds this point, while the other box ends at y = 0.5.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10.2f, 1.8f})), (std::vector<std::string>{"box"}));
    // Inside the box before its turn, when it spanned x from 8 to 12, but outside now that it ends
    // at 10.5.
    EXPECT_TRUE(Physics2D::OverlapPointAll({11.8f, 0.2f}).empty());
    EXPECT_EQ(Physics2D::OverlapPointAll({10, 0}).size(), 2u);
    // The mask has one bit for each layer, so 1 << 5 selects layer 5 alone.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10, 0}, 1 << 5)), (std::vector<std::string>{"ui-only"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({10, 0}, 1 << 4).empty());

    // A zero direction is a point test.
    ContactFilter2D filter;
    filter.SetLayerMask(1 << 3);
    RaycastHit2D hits[2];
    ASSERT_EQ(Physics2D::Raycast({10, 0}, {0, 0}, filter, hits), 1);
    EXPECT_EQ(hits[0].gameObject(), box);

    // Scale grows the shape.
    box->transform()->SetLocalScale({2, 2, 1});
    // The doubled height reaches y = 4. Before scaling the box ended at y = 2 and missed this
    // point.
    EXPECT_EQ(Physics2D::OverlapPointAll({10.2f, 3.5f}, 1 << 3).size(), 1u);
}

TEST_F(Physics2DTest, ConcavePolygonLeavesItsNotchOut) {
    GameObject* go = GameObject::Create("L");
    // An L shape. Its notch lies inside the bounding box, so a test of the bounds or the convex
    // hull alone would wrongly count some of it.
    go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({2.0f, 0.5f})) << "the edge counts";
    // A ray through the notch meets the inner edge.
    const auto hits = Physics2D::RaycastAll({3, 1.5f}, {-1, 0});
    ASSERT_EQ(hits.size(), 1u);
    // At y = 1.5 the shape ends at x = 1, so the ray from x = 3 travels 2. The edge at x = 2 stops
    // at y = 1.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-4f);
}

TEST_F(Physics2DTest, OnlyActiveEnabledCollidersAnswer) {
    GameObject* a = Box("a", {0, 0});
    GameObject* b = Box("b", {0, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    a->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"b"}));
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    a->SetActive(true);
    // b is still disabled, so a is the only collider that could answer here.
    Object::Destroy(a);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty()) << "a destroying collider is gone at once";
    // A second check after a frame has passed, so the destroyed collider must not come back.
    Step();
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
}

TEST_F(Physics2DTest, CameraRayTestsEachColliderInItsPlane) {
    Box("back", {0, 0, 5});
    Box("front", {0, 0, 1});
    Box("behind-camera", {0, 0, -20});
    // The ray starts at z = -10 and points along +z, so z = 1 is 11 away and z = 5 is 15 away. The
    // box at z = -20 is behind the start and is not reported.
    const Ray ray({0.1f, 0.1f, -10.0f}, {0, 0, 1});
    const auto hits = Physics2D::GetRayIntersectionAll(ray);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"front", "back"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 11.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 15.0f, 1e-4f);

    // At equal distance the nearer z and then the order of enabling decide.
    Box("second", {0, 0, 1});
    EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll(ray)),
              (std::vector<std::string>{"front", "second", "back"}));
    RaycastHit2D one[1];
    // Room for one hit, so the tie with "second" must be settled before the list is cut.
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, one), 1);
    EXPECT_EQ(one[0].gameObject()->name(), "front");
}
