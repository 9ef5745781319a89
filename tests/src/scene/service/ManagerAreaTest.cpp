#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ManagerRect.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using ManagerAreaTest = TestSupport::EngineTest;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A point of a slot is read in its parent's frame: rotated and scaled by it, the target's own depth and
// parent left out.
TEST_F(ManagerAreaTest, SlotPointsAreReadInTheFrameTheyAreGivenIn) {
    Transform* hall = GameObject::Create("Hall")->transform();
    hall->SetPosition({10, 20, 3});
    hall->SetLocalEulerAngles({0, 0, 90});
    Transform* stand = GameObject::Create("Stand", hall)->transform();
    stand->SetLocalPosition({2, 0, 5});
    ExpectNear(ManagerArea::GetWorldPos(hall, stand), {10, 22, 3});

    Transform* scaled = GameObject::Create("Scaled")->transform();
    scaled->SetPosition({1, 1, 0});
    scaled->SetLocalScale({2, 2, 1});
    ExpectNear(ManagerArea::GetWorldPos(scaled, Vector2{1, 1}), {3, 3, 0});
}

// Slots are set up with the hall's key and their ids; a lookup searches lumbers, planters, peels, cuts
// and porters in that order, by exact text; a slot shows its free sign exactly while nobody stands there.
TEST_F(ManagerAreaTest, SlotsTakeTheirIdsAndAreFoundInTheLookupOrder) {
    GameObject* go = GameObject::Create("managerArea_01");
    go->SetActive(false);
    auto slot = [&](const std::string& id, const std::string& name) {
        GameObject* s = GameObject::Create(name, go->transform());
        GameObject* free = GameObject::Create("Free", s->transform());
        auto* rect = s->AddComponent<ManagerRect>();
        TestSupport::SetField(*rect, "m_adornObj", Ref<GameObject>(free));
        ManagerInfo info;
        info.id = id;
        info.m_target = Ref<Transform>(s->transform());
        info.m_managerRect = Ref<ManagerRect>(rect);
        return std::vector<ManagerInfo>{info};
    };
    auto* hall = go->AddComponent<ManagerArea>();
    TestSupport::SetField(*hall, "m_porters", slot("510003", "porter"));
    TestSupport::SetField(*hall, "m_cuts", slot("510003", "cut"));
    TestSupport::SetField(*hall, "m_lumbers", slot("510001", "lumber"));
    go->SetActive(true);

    EXPECT_EQ(hall->key(), "managerArea_01");
    const ManagerInfo* found = hall->GetManagerInfo("510003");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->m_target->gameObject()->name(), "cut") << "cuts are searched before porters";
    EXPECT_EQ(hall->GetManagerInfo(" 510001"), nullptr);
    EXPECT_EQ(hall->GetManagerInfo("510009"), nullptr);
    EXPECT_EQ(hall->GetAreaManager("510001"), nullptr);

    ManagerRect* rect = hall->GetManagerInfo("510001")->m_managerRect.Get();
    EXPECT_EQ(rect->key(), "510001");
    EXPECT_EQ(rect->areaId(), "managerArea_01");
    EXPECT_TRUE(rect->adornObj()->activeSelf());
    rect->SetManagerState(true);
    EXPECT_TRUE(rect->IsShowManager());
    EXPECT_FALSE(rect->adornObj()->activeSelf());
}

}  // namespace
