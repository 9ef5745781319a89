#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/SceneComponentTypes.h"
#include "scene/actors/CrashTip.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Engine::Vector3;

namespace {

class CrashTipTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSceneComponentTypes();
        tip = TestSupport::SpawnShipped<CrashTip>("Prefabs/dialog/CrashTip.prefab");
        ASSERT_NE(tip, nullptr);
        icon = tip->GetComponentInChildren<Engine::SpriteRenderer>();
        ASSERT_NE(icon, nullptr);
    }
    float Alpha() const { return icon->color().a; }

    CrashTip* tip = nullptr;
    Engine::SpriteRenderer* icon = nullptr;
};

TEST_F(CrashTipTest, ItRisesThreeUnitsHeldOpaqueThenFadingAndAReShowRestartsAtTheNewPoint) {
    tip->transform()->SetPosition({1, 2, 0});
    int done = 0;
    CrashTip* got = nullptr;
    tip->Show(true, [&](CrashTip* t) {
        ++done;
        got = t;
    });
    Step(18);  // 0.6 s: opaque, on its way up
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    EXPECT_GT(tip->transform()->position().y, 3.0f);
    EXPECT_LT(tip->transform()->position().y, 5.0f);
    Step(9);  // 0.9 s: fading
    EXPECT_LT(Alpha(), 0.9f);
    EXPECT_EQ(done, 0);

    // Shown again mid-flight at a new point: full alpha at once, one rise of 3 units from there, and only
    // the new show's callback.
    tip->transform()->SetPosition({-4, 0, 0});
    int again = 0;
    tip->Show(true, [&](CrashTip*) { ++again; });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Step(36);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(again, 1);
    EXPECT_NEAR(tip->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(tip->transform()->position().x, -4.0f, 1e-4f);
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_EQ(got, nullptr);

    // Without animation it is opaque, calls back at once and stays in place.
    int still = 0;
    tip->Show(false, [&](CrashTip* t) {
        ++still;
        EXPECT_EQ(t, tip);
    });
    EXPECT_EQ(still, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    const Vector3 at = tip->transform()->position();
    Step(60);
    EXPECT_EQ(tip->transform()->position(), at);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
}

}  // namespace
