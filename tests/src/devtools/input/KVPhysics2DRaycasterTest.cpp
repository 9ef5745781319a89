/*
 * Casts a pointer ray through KVPhysics2DRaycaster and checks the result list, the raycaster's hit
 * array and the log. The fixture puts camera and raycaster on one object at z = -10, bodies are
 * placed by their distance from it, and one helper casts at a fixed pixel and returns the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogUtil.h"
#include "devtools/input/KVPhysics2DRaycaster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;
using Engine::UI::PointerEventData;
using Engine::UI::RaycastResult;

namespace {

class KVRaycasterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
        raycaster = cam->AddComponent<KVPhysics2DRaycaster>();
    }
    // A body `distance` in front of the camera.
    GameObject* Body(const std::string& name, float distance) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10 + distance});
        go->AddComponent<BoxCollider2D>();
        return go;
    }
    // `already` blank results go in front of the cast's own, which shows whether hits are appended
    // and where their index starts.
    std::vector<RaycastResult> Cast(size_t already = 0) {
        std::vector<RaycastResult> out(already);
        PointerEventData e;
        e.position = {540, 960};
        raycaster->Raycast(e, out);
        return out;
    }
    KVPhysics2DRaycaster* raycaster = nullptr;
};

TEST_F(KVRaycasterTest, HitsAreSortedNearestFirstAndOnlySpritesGiveSortingData) {
    // The bodies are made out of order, so creation order alone cannot pass for sorting.
    Body("five", 5);
    Body("one", 1)->AddComponent<SpriteRenderer>()->SetSortingOrder(7);
    Body("three", 3);
    const std::vector<RaycastResult> r = Cast(2);
    ASSERT_EQ(r.size(), 5u);
    const char* order[] = {"one", "three", "five"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[static_cast<size_t>(2 + i)].gameObject->name(), order[i]);
        // The index runs on from the results already there: after 2 blanks the hits get 2, 3 and
        // 4.
        EXPECT_FLOAT_EQ(r[static_cast<size_t>(2 + i)].index, 2.0f + static_cast<float>(i));
    }
    // The body stands at z = -9, 1 in front of the camera, yet the distance is 0 - (-10) = 10, so
    // it does not tell the body's depth.
    EXPECT_NEAR(r[2].distance, 10.0f, 1e-4f);  // to the hit point taken at z = 0
    EXPECT_EQ(r[2].sortingOrder, 7);
    EXPECT_EQ(r[3].sortingOrder, 0);  // no renderer
    EXPECT_EQ(r[3].sortingLayer, 0);
}

TEST_F(KVRaycasterTest, ALimitCapsTheHitsAndAChangedLimitResizesTheArray) {
    for (int i = 1; i <= 6; ++i) Body("b" + std::to_string(i), static_cast<float>(i));
    raycaster->SetMaxRayIntersections(4);
    EXPECT_EQ(Cast().size(), 4u);
    EXPECT_EQ(raycaster->hits().size(), 4u);
    raycaster->SetMaxRayIntersections(8);
    EXPECT_EQ(Cast().size(), 6u);
    // The array's length follows the limit, not the hits: 6 hits leave 2 of the 8 slots unused.
    EXPECT_EQ(raycaster->hits().size(), 8u);
}

TEST_F(KVRaycasterTest, ACastThatHitsNothingStillLogsItsCount) {
    TestSupport::LogCapture logs;
    LogUtil::_isDebug = true;
    EXPECT_TRUE(Cast().empty());
    EXPECT_TRUE(logs.Has(LogType::Error, "Raycast")) << "the developer line names the cast";
    EXPECT_TRUE(logs.Has(LogType::Error, "0"));
}

}  // namespace
