/*
 * Casts screen points through a camera at 2D box colliders and checks which objects are hit, in
 * what order, and what each result carries. The bodies share x and y 0 and differ in depth, so one
 * point at the screen's centre meets all of them. Most checks call the raycaster directly; the
 * last one goes through the event system.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"

using namespace UITest;

namespace {

class Physics2DRaycasterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Looks along positive z from in front of the bodies, so a smaller z is nearer. An
        // orthographic size of 9.6 is half the view's height, which puts 100 of the 1920 pixels on
        // each unit.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
        raycaster = cam->AddComponent<Physics2DRaycaster>();
    }
    GameObject* Body(const std::string& name, float z, bool sprite = false, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        go->AddComponent<BoxCollider2D>();
        if (sprite) go->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        return go;
    }
    // The list can start with blank entries, which shows whether the raycaster appends its hits or
    // overwrites what others have found.
    std::vector<RaycastResult> Cast(Vector2 screen = {540, 960}, size_t already = 0) {
        std::vector<RaycastResult> out(already);
        PointerEventData e;
        e.position = screen;
        raycaster->Raycast(e, out);
        return out;
    }
    Physics2DRaycaster* raycaster = nullptr;
};

}  // namespace

TEST_F(Physics2DRaycasterTest, HitsComeNearestFirstWithTheirSortingAndPlace) {
    const int front = SortingLayer::Define("RaycastTestFront");
    // Created out of depth order, so the expected sequence cannot come from the order of creation.
    Body("far", 5);
    GameObject* near = Body("near", 1, true, 7);
    near->GetComponent<SpriteRenderer>()->SetSortingLayerID(front);
    Body("middle", 3, true, 2);
    const auto r = Cast({540, 960}, 2);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[2].gameObject->name(), "near");
    EXPECT_EQ(r[3].gameObject->name(), "middle");
    EXPECT_EQ(r[4].gameObject->name(), "far");
    // The index counts places in the whole list: with two entries already there, the hits get 2, 3
    // and 4.
    EXPECT_FLOAT_EQ(r[2].index, 2.0f);
    EXPECT_FLOAT_EQ(r[4].index, 4.0f);
    EXPECT_EQ(r[2].sortingLayer, front);
    EXPECT_EQ(r[2].sortingOrder, 7);
    EXPECT_EQ(r[3].sortingOrder, 2);
    EXPECT_EQ(r[4].sortingLayer, 0) << "no renderer: layer and order 0";
    EXPECT_EQ(r[4].sortingOrder, 0);
    EXPECT_FLOAT_EQ(r[2].distance, 10.0f) << "from the camera to the hit point taken at z 0";
    EXPECT_EQ(r[2].module.Get(), raycaster);
    EXPECT_EQ(r[2].screenPosition, (Vector2{540, 960}));
}

TEST_F(Physics2DRaycasterTest, LimitMaskAndMisses) {
    for (int i = 0; i < 6; ++i) Body("b", static_cast<float>(i));
    raycaster->SetMaxRayIntersections(4);
    EXPECT_EQ(Cast().size(), 4u);
    // Zero lifts the limit, so all six bodies are returned.
    raycaster->SetMaxRayIntersections(0);
    EXPECT_EQ(Cast().size(), 6u);
    Body("ui-layer", 0.5f)->SetLayer(5);
    // The mask has one bit per layer. Bit 5 lets through the new body alone and drops the other
    // six.
    raycaster->SetEventMask(1 << 5);
    ASSERT_EQ(Cast().size(), 1u);
    EXPECT_EQ(Cast()[0].gameObject->name(), "ui-layer");
    EXPECT_TRUE(Cast({100, 100}).empty()) << "nothing under that point";
    EXPECT_TRUE(Cast({-5, 960}).empty()) << "off the camera's view";
}

TEST_F(Physics2DRaycasterTest, TheEventSystemDeliversPressesToBodies) {
    Body("machine", 0, true);
    // The raycaster is not passed in: the event system has to find it by itself.
    GameObject* top = EventSystem::current()->RaycastTop({540, 960});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->name(), "machine");
}
