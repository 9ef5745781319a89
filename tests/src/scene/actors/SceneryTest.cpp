/*
 * Exercises the scenery that AdornManager lends to fixed places as the camera moves, and the
 * looping alpha of AlphaAnimation. A test puts inactive places under a manager and reports a
 * camera state; the manager then switches the places in view on and hangs a tree from GamePrefabs
 * under them. The first tree arrives some frames after the request, because its template loads
 * first, so tests call Step before they look for it. Trees that leave the view wait in the pool
 * GamePrefabs::Cache().m_adornTrees, and the tests follow one tree through it by comparing
 * pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BuildConfig.h"
#include "scene/GamePrefabs.h"
#include "scene/actors/AdornFlag.h"
#include "scene/actors/AdornManager.h"
#include "scene/actors/AdornTree.h"
#include "scene/actors/AlphaAnimation.h"
#include "scene/actors/NativeTree.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Brenlow::HomeUI::AdornType;
using Engine::GameObject;
using Engine::Transform;
using TestSupport::CurrentClip;

namespace {

class SceneryTest : public TestSupport::EngineTest {
protected:
    // The base SetUp runs first, before any object is created. The resolution is what makes the
    // view 9 wide: an orthographic size of 8 gives a height of 16, and 16 * 1080 / 1920 = 9. The
    // bounds in the tests below rest on these numbers.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        auto* go = GameObject::Create("GameCamera");
        camera = go->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(8.0f);  // the view: 16 high, 9 wide; the margin 4
        trees = GameObject::Create("AdornTrees")->AddComponent<AdornManager>();
    }
    // Makes a place as a child of the manager, with an AdornFlag to hold its remembered look. It
    // starts inactive, so a place found active later was switched on by the manager.
    Transform* Place(AdornManager* manager, float x, float y) {
        GameObject* p = GameObject::Create("place", manager->transform());
        p->transform()->SetPosition({x, y, 0});
        p->AddComponent<AdornFlag>();
        p->SetActive(false);
        return p->transform();
    }
    // A lent tree hangs as the place's first child. A place without one gives nullptr, which lets
    // tests check for absence as well as presence.
    BaseAdorn* TreeOf(Transform* place) {
        return place->childCount() ? place->GetChild(0)->gameObject()->GetComponent<BaseAdorn>() : nullptr;
    }
    void Cull() { trees->OnCameraStateChange(camera, 0.5f); }

    Engine::Camera* camera = nullptr;
    AdornManager* trees = nullptr;
};

// The last argument of IsInView competes with the usual margin of 4 and the larger one counts.
// With 5 the x bound becomes (9 + 5) / 2 = 7, so 6.9 is in view although it lies beyond 6.5.
TEST_F(SceneryTest, APlaceIsInViewOnlyStrictlyInsideTheWidenedView) {
    // Half-extents with the margin: x (9 + 4) / 2 = 6.5, y (16 + 4) / 2 = 10.
    struct Case {
        float x, y;
        bool in;
    };
    const Case cases[] = {{0, 0, true},      {6.49f, 9.99f, true}, {6.5f, 0, false}, {-6.5f, 0, false},
                          {0, 10.0f, false}, {0, -10.0f, false},   {7, 0, false},    {-6.4f, -9.9f, true}};
    for (const Case& c : cases)
        EXPECT_EQ(AdornManager::IsInView(camera, c.x, c.y, 0.0f), c.in) << c.x << ", " << c.y;
    // The smallest camera size widens the margin when it is the larger.
    EXPECT_TRUE(AdornManager::IsInView(camera, 6.9f, 0, 5.0f));
    // The bounds move with the camera: at x = 20 they run from 13.5 to 26.5, which leaves 0 out
    // and takes 25 in.
    camera->transform()->SetPosition({20, 0, -10});
    EXPECT_FALSE(AdornManager::IsInView(camera, 0, 0, 0.0f));
    EXPECT_TRUE(AdornManager::IsInView(camera, 25, 0, 0.0f));
}

// The edge place sits exactly on the bound of 6.5, so it must stay off like the far one.
TEST_F(SceneryTest, CullingLendsTreesToPlacesInViewAndTakesThemBackWhenTheyLeave) {
    Transform* near = Place(trees, 1, 1);
    Transform* edge = Place(trees, 6.5f, 0);
    Transform* far = Place(trees, 0, 30);
    // Places switch on within this call, while the tree itself needs the frames stepped below.
    Cull();
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(edge->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    Step(2);  // the template loads
    BaseAdorn* tree = TreeOf(near);
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(dynamic_cast<AdornTree*>(tree), nullptr);
    EXPECT_TRUE(tree->gameObject()->activeInHierarchy());
    EXPECT_EQ(TreeOf(edge), nullptr);

    // At y = 30 the view spans 20 to 40, so the near place at 1 leaves and the far place at 30
    // enters in one cull. No frame is stepped before the checks: a pooled tree is handed over
    // within the call.
    camera->transform()->SetPosition({0, 30, -10});
    Cull();
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_EQ(near->childCount(), 0);
    // The far place comes later in the list and takes the tree from the pool at once.
    EXPECT_EQ(TreeOf(far), tree);
    EXPECT_TRUE(GamePrefabs::Cache().m_adornTrees.empty());
    // The view now spans 50 to 70 and holds no place, so the tree has to end up in the pool,
    // inactive and without a parent.
    camera->transform()->SetPosition({0, 60, -10});
    Cull();
    EXPECT_FALSE(tree->gameObject()->activeSelf());
    EXPECT_EQ(tree->transform()->parent(), nullptr);
    EXPECT_EQ(GamePrefabs::Cache().m_adornTrees.size(), 1u);
}

TEST_F(SceneryTest, ALateDeliveryToAPlaceThatLeftTheViewGoesBackToThePool) {
    Transform* place = Place(trees, 0, 0);
    Cull();  // asks the pool, which loads the template
    camera->transform()->SetPosition({0, 40, -10});
    Cull();  // gone before the tree arrives
    Step(2);
    EXPECT_EQ(place->childCount(), 0);
    // The size is asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(GamePrefabs::Cache().m_adornTrees.size(), 1u);
    EXPECT_FALSE(GamePrefabs::Cache().m_adornTrees[0]->gameObject()->activeSelf());
}

TEST_F(SceneryTest, APlaceShowsTheLookItRememberedWhateverTheTreeShowedElsewhere) {
    Transform* home = Place(trees, 0, 0);
    Transform* other = Place(trees, 0, 30);
    Cull();
    Step(2);
    auto* tree = dynamic_cast<AdornTree*>(TreeOf(home));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->IsInitState());
    // A copy is kept, since the tree's own flag changes when it moves to the other place.
    const std::string look = tree->GetFlag();
    const bool low = tree->IsUseLow();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(look.rfind("tree0", 0), 0u);
    EXPECT_EQ(look.find("_idle") != std::string::npos, low);  // a still clip for a low-detail tree

    // The tree moves to a place that remembers another look, then comes home.
    const std::string elsewhere = look == "tree03" ? "tree05" : "tree03";
    other->gameObject()->GetComponent<AdornFlag>()->m_flag = elsewhere;
    other->gameObject()->GetComponent<AdornFlag>()->m_useLow = !low;
    // Home gives its tree up first, so the pool has one for the other place to take. The next
    // assertion relies on it being the same tree.
    trees->OnChildItemActiveChange(home, false);
    trees->OnChildItemActiveChange(other, true);
    ASSERT_EQ(TreeOf(other), tree);
    EXPECT_EQ(tree->GetFlag(), elsewhere);
    // The test never wrote this flag: the look was stored in the home place while the tree stood
    // there.
    EXPECT_EQ(home->gameObject()->GetComponent<AdornFlag>()->m_flag, look);
    Step();
    trees->OnChildItemActiveChange(other, false);
    trees->OnChildItemActiveChange(home, true);
    ASSERT_EQ(TreeOf(home), tree);
    EXPECT_EQ(tree->GetFlag(), look);
    EXPECT_EQ(tree->IsUseLow(), low);
    Step();
    EXPECT_EQ(CurrentClip(tree->skeleton()), look);
}

TEST_F(SceneryTest, AFullDetailTreeSwaysPausesAndSwaysAgainALowDetailOneOnlyWhenShown) {
    auto* natives = GameObject::Create("NativeTrees")->AddComponent<AdornManager>();
    natives->m_AdornType = AdornType::NativeTree;
    Transform* place = Place(natives, 0, 0);
    // Called on this manager directly, because Cull drives the one made in SetUp.
    natives->OnCameraStateChange(camera, 0);
    Step(2);
    auto* tree = dynamic_cast<NativeTree*>(TreeOf(place));
    ASSERT_NE(tree, nullptr);
    EXPECT_GE(tree->waitingTime(), 1.0f);
    EXPECT_LE(tree->waitingTime(), 2.5f);
    EXPECT_TRUE(tree->GetFlag().empty());  // a native tree remembers no look
    // Full detail is forced here, so the count below does not depend on the detail the tree was
    // given.
    tree->SetUseLow(false);
    int plays = 0;
    bool was = false;
    for (int frame = 0; frame < 30 * 12; ++frame) {
        Step();
        // Counts starts rather than playing frames, by looking for a change from not playing to
        // playing. With a pause of 2.5 s first and after each clip, at time scale 1, starts fall
        // at 2.5, 6.6 and 10.7 s, all within the 12 s stepped.
        if (tree->isPlaying() && !was) ++plays;
        was = tree->isPlaying();
    }
    EXPECT_GE(plays, 3);  // a 1.6 s clip at a time scale of at most 1, then a pause of at most 2.5 s

    tree->SetUseLow(true);
    // Five seconds outlast a sway in progress plus the longest pause, 1.6 + 2.5 = 4.1 s, so a tree
    // that still swayed by itself would have had time to start again.
    Step(30 * 5);
    EXPECT_FALSE(tree->isPlaying());
    Step(30 * 5);
    EXPECT_FALSE(tree->isPlaying());
}

TEST_F(SceneryTest, OnALowEndDeviceEveryTreeIsLowDetail) {
    BuildConfig::m_IsLowOs = true;
    // The places stand at x = 0 to 2.5, well inside 6.5, so each must get a tree and the loop
    // below can assert it.
    for (int i = 0; i < 6; ++i) Place(trees, static_cast<float>(i) * 0.5f, 0);
    Cull();
    Step(2);
    for (int i = 0; i < trees->transform()->childCount(); ++i) {
        auto* tree = dynamic_cast<AdornTree*>(TreeOf(trees->transform()->GetChild(i)));
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(tree->IsUseLow());
        EXPECT_NE(tree->GetFlag().find("_idle"), std::string::npos);
    }
    BuildConfig::m_IsLowOs = false;
}

TEST_F(SceneryTest, AlphaAnimationPulsesTheSpriteWhileEnabled) {
    GameObject* go = GameObject::Create("Glow");
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
    auto* pulse = go->AddComponent<AlphaAnimation>();
    EXPECT_TRUE(pulse->IsPulsing());
    // Down to 0.2 over the first second, back to 1 over the next, and again.
    float low = 1, lowAt = 0, highAfterLow = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        Step();
        const float a = sprite->color().a;
        // The strict comparison keeps the first frame that reaches the minimum. The limit of 60
        // frames shuts out the second fall, which would otherwise compete for the lowest value.
        if (frame <= 60 && a < low) {
            low = a;
            lowAt = static_cast<float>(frame) / 30.0f;
        }
        // Starting after frame 30 leaves out the full alpha of the beginning. The window runs a
        // little past frame 60, where the peak is due.
        if (frame > 30 && frame <= 66) highAfterLow = std::max(highAfterLow, a);
    }
    EXPECT_NEAR(low, 0.2f, 0.01f);
    EXPECT_NEAR(lowAt, 1.0f, 0.1f);
    EXPECT_NEAR(highAfterLow, 1.0f, 0.01f);
    EXPECT_LT(sprite->color().a, 0.6f);  // on its way down again at 3 s
    go->SetActive(false);
    EXPECT_FALSE(pulse->IsPulsing());
    // Inactive, the sprite keeps whatever alpha it had; it is not reset to 1, hence the exact
    // comparison after half a second.
    const float held = sprite->color().a;
    Step(15);
    EXPECT_EQ(sprite->color().a, held);
}

}  // namespace
