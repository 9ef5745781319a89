/*
 * Builds small parent and child chains and checks how local and world values follow from each
 * other, what re-parenting keeps, and how siblings are ordered. Expected values are worked out by
 * hand and compared through ExpectNear, since rotation brings rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Transforms : public TestSupport::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldPlacementComposesDownTheChain) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b", a->transform());
    b->transform()->SetLocalPosition({1, 0, 0});

    // The parent scales (1, 0) to (2, 0), turns it 90 degrees to (0, 2), then moves it by (10, 0).
    ExpectNear(b->transform()->position(), {10, 2, 0});
    // The point (1, 0) in b is (2, 0) in a, which scales to (4, 0), turns to (0, 4) and moves to
    // (10, 4).
    ExpectNear(b->transform()->TransformPoint({1, 0, 0}), {10, 4, 0});
    ExpectNear(b->transform()->InverseTransformPoint({10, 4, 0}), {1, 0, 0});
    // A direction is turned but neither scaled nor moved, so its length stays 1.
    ExpectNear(b->transform()->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(b->transform()->InverseTransformDirection({0, 1, 0}), {1, 0, 0});
    ExpectNear(b->transform()->lossyScale(), {2, 2, 1});

    a->transform()->SetLocalPosition({0, 0, 0});  // the cached world value follows the parent
    ExpectNear(b->transform()->position(), {0, 2, 0});
}

TEST_F(Transforms, SetParentKeepsOrResetsWorldPlacement) {
    struct Case {
        bool stays;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
    };
    // Keeping the world place changes the local one to (5 - 1, 5 - 2); otherwise the local (5, 5)
    // is kept and the world place becomes (1 + 5, 2 + 5).
    const Case cases[] = {{true, {5, 5, 0}, {4, 3, 0}}, {false, {6, 7, 0}, {5, 5, 0}}};
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition({1, 2, 0});
        GameObject* obj = GameObject::Create("obj");
        obj->transform()->SetLocalPosition({5, 5, 0});
        obj->transform()->SetParent(parent->transform(), c.stays);
        ExpectNear(obj->transform()->position(), c.expectedWorld);
        ExpectNear(obj->transform()->localPosition(), c.expectedLocal);
        Object::DestroyImmediate(parent);
    }
}

TEST_F(Transforms, SiblingOrderAndCycleRefused) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    GameObject* c = GameObject::Create("c", p->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // An index past the end means last place: the order goes from c, a, b to c, b, a.
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    // Accepting this would make p its own ancestor. The refusal leaves both links as they were.
    p->transform()->SetParent(a->transform());  // a descendant: refused
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(a->transform()->IsChildOf(p->transform()));
}

}  // namespace
