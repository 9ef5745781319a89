/*
 * Builds a group of piles by hand and checks how BaseSaveAreaGroup shares one count among them,
 * which pile it picks for putting down and for taking, and how the full flag reaches the marker
 * object. No save or event is involved: the tests call the group and its piles directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/SceneComponentTypes.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

using namespace Brenlow::Game;
using Engine::GameObject;

namespace {

// Piles of four unit sprites each, grouped under one storage key.
class StoragePiles : public TestSupport::EngineTest {
protected:
    // The group stays inactive while it is put together, so the piles, their fields and the key
    // are all in place when it is switched on at the end.
    BaseSaveAreaGroup* Group(int piles) {
        GameObject* group = GameObject::Create("logStorage");
        group->SetActive(false);
        for (int i = 0; i < piles; ++i) {
            GameObject* pile = GameObject::Create("pile_" + std::to_string(i), group->transform());
            GameObject* look = GameObject::Create("Look0", pile->transform());
            for (int u = 0; u < 4; ++u) GameObject::Create("unit", look->transform());
            GameObject* full = GameObject::Create("Full", pile->transform());
            auto* area = pile->AddComponent<BaseSaveArea>();
            // The one look is the pile's only wood group, and its four children give the pile its
            // capacity of 4.
            TestSupport::SetField(*area, "m_wood_Groups",
                                  std::vector<Engine::Ref<Engine::Transform>>{look->transform()});
            TestSupport::SetField(*area, "m_warmTf", Engine::Ref<Engine::Transform>(full->transform()));
        }
        auto* g = group->AddComponent<BaseSaveAreaGroup>();
        g->key("logStorage_01");
        group->SetActive(true);
        return g;
    }

    // One number for each pile in the order of areas(), so a position in the result is also the
    // index of the pile.
    static std::vector<int> Shown(const BaseSaveAreaGroup* g) {
        std::vector<int> out;
        for (const BaseSaveArea* pile : g->areas()) {
            int n = 0;
            Engine::Transform* look = pile->GetWoodGroup();
            for (int i = 0; i < look->childCount(); ++i) n += look->GetChild(i)->gameObject()->activeSelf();
            out.push_back(n);
        }
        return out;
    }
};

TEST_F(StoragePiles, ACountSpreadsFromTheFirstPileAndCarriersPickTheirPile) {
    struct Case {
        int count;
        std::vector<int> shown;
        int putDown;  // index of the pile a put-down walks to
        int take;
    };
    // A put-down goes to the first pile with room, a take to the last one that holds something.
    // With 6, spread as 4 and 2, both are the second pile; with 8 the put-down moves on to the
    // empty third while the take stays at the second. With no room left, or nothing to take, the
    // first pile is given.
    const Case cases[] = {
        {0, {0, 0, 0}, 0, 0},  {6, {4, 2, 0}, 1, 1},  {8, {4, 4, 0}, 2, 1},
        {12, {4, 4, 4}, 0, 2}, {20, {4, 4, 4}, 0, 2}, {1, {1, 0, 0}, 0, 0},
    };
    BaseSaveAreaGroup* g = Group(3);
    ASSERT_EQ(g->areas().size(), 3u);
    // One group goes through all the counts, so the step from 20 down to 1 also checks that units
    // shown before are hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        g->OnWoodCountChange(c.count);
        EXPECT_EQ(Shown(g), c.shown);
        EXPECT_EQ(g->GetNotEmptyAndLeastArea(true), g->areas()[static_cast<size_t>(c.putDown)]);
        EXPECT_EQ(g->GetNotEmptyAndLeastArea(false), g->areas()[static_cast<size_t>(c.take)]);
    }
    // Every pile carries the group's key; an index past the end gives the first pile.
    for (const BaseSaveArea* pile : g->areas()) EXPECT_EQ(pile->key(), "logStorage_01");
    EXPECT_EQ(g->GetIndexArea(3), g->areas()[0]);
    EXPECT_EQ(g->GetIndexArea(2), g->areas()[2]);
}

TEST_F(StoragePiles, ASinglePileShowsUpToItsCapacityAndTheFullMarkerFollowsTheFlag) {
    BaseSaveAreaGroup* g = Group(1);
    BaseSaveArea* pile = g->areas()[0];
    EXPECT_EQ(pile->GetMaxSaveCount(), 4);
    pile->OnWoodCountChange(9);
    EXPECT_EQ(Shown(g), std::vector<int>{4});
    EXPECT_EQ(pile->GetCurCount(), 9);  // kept even above the capacity
    // The pile has no room left but is still given, so a carrier gets a pile and not null.
    EXPECT_EQ(g->GetNotEmptyAndLeastArea(true), pile);
    GameObject* marker = pile->transform()->Find("Full")->gameObject();
    // Nine units on a pile for four do not light the marker; it waits for SetFullState.
    EXPECT_FALSE(marker->activeSelf());
    g->SetFullState(true);
    EXPECT_TRUE(pile->isFull());
    EXPECT_TRUE(marker->activeSelf());
    g->SetFullState(false);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
