/*
 * Drives two shipped prefabs, a reception coin pile and a single coin pop-up, frame by frame and
 * checks which clips, glow and callbacks result. The fixture spawns the pile and keeps its coin
 * and light transforms for the helpers to read, so a test calls Pile() before it looks at a coin.
 * Show and hide calls start clips, stepping time lets them end, and the assertions on either side
 * separate what happens at once from what waits for a clip.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/SceneComponentTypes.h"
#include "scene/actors/Golds.h"
#include "scene/service/ReceptionGoldArea.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using TestSupport::Clip;

namespace {

// The shipped coin pile (five coins) and the shipped coin pop-up.
class CoinTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSceneComponentTypes();
    }
    // Fills the two transforms that Coin() and CoinShown() dereference without a check. If the
    // spawn fails it returns null and leaves them unset, which is why each caller asserts the
    // result first.
    ReceptionGoldArea* Pile() {
        auto* pile =
            TestSupport::SpawnShipped<ReceptionGoldArea>("Prefabs/game/reception/ReceptionGoldArea.prefab");
        if (!pile) return nullptr;
        coins = pile->transform()->Find("Coins");
        light = pile->transform()->Find("Light");
        EXPECT_NE(coins, nullptr);
        EXPECT_NE(light, nullptr);
        return pile;
    }
    Engine::SkeletonAnimation* Coin(int i) const {
        return coins->GetChild(i)->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    }
    bool CoinShown(int i) const { return coins->GetChild(i)->gameObject()->activeSelf(); }
    // Long enough for any one-shot coin clip to end.
    void ClipEnds() { Step(90); }

    Engine::Transform* coins = nullptr;
    Engine::Transform* light = nullptr;
};

TEST_F(CoinTest, ThePileGrowsByOneCoinAnOrderUpToItsCoinsWithAPulsingGlow) {
    ReceptionGoldArea* pile = Pile();
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(coins->childCount(), 5);
    EXPECT_FALSE(pile->gameObject()->activeSelf());  // empty: hidden
    EXPECT_EQ(pile->GetResName(), "ReceptionGoldArea");

    pile->ShowGold();
    EXPECT_TRUE(pile->IsCustomizeEvent());  // tapped through the game layer's own test
    EXPECT_TRUE(pile->gameObject()->activeSelf());
    EXPECT_TRUE(light->gameObject()->activeSelf());
    EXPECT_TRUE(pile->isLightAnimation());
    EXPECT_EQ(pile->ShownCoins(), 1);
    EXPECT_EQ(Clip(Coin(0)), "1");  // appearing, then waiting in a loop
    ClipEnds();
    EXPECT_EQ(Clip(Coin(0)), "2");
    EXPECT_TRUE(TestSupport::Loops(Coin(0)));

    // Seven completed orders on five coins: the leading five show; more only keep the pile up.
    for (int i = 1; i < 7; ++i) pile->ShowGold();
    // One call above and six in the loop make seven orders, so the count has to stop at the five
    // coins the prefab holds.
    EXPECT_EQ(pile->ShownCoins(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(CoinShown(i)) << i;
    ClipEnds();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Clip(Coin(i)), "2") << i;

    // The glow swells to 1.3 and back without end.
    float widest = 0.0f, narrowest = 10.0f;
    // Samples one second, 60 frames of 1/60 s. The start values 0 and 10 lie outside the glow's
    // range, so the first sample replaces both.
    for (int f = 0; f < 60; ++f) {
        Step(1, 1.0f / 60.0f);
        widest = std::max(widest, light->localScale().x);
        narrowest = std::min(narrowest, light->localScale().x);
    }
    EXPECT_NEAR(widest, 1.3f, 0.02f);
    EXPECT_NEAR(narrowest, 1.0f, 0.02f);
}

TEST_F(CoinTest, CollectingHidesEveryCoinTogetherThenThePileAndASecondCollectIsIgnored) {
    ReceptionGoldArea* pile = Pile();
    ASSERT_NE(pile, nullptr);
    for (int i = 0; i < 3; ++i) pile->ShowGold();
    ClipEnds();
    // Separate counters show which of the two callbacks ran, and how often.
    int collected = 0, second = 0;
    pile->HideGold([&] { ++collected; });
    EXPECT_TRUE(pile->isAnimation());
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_FALSE(pile->isLightAnimation());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Clip(Coin(i)), "3") << i;  // all at once
    // Three orders showed indexes 0 to 2, so index 3 is the first coin that never appeared and
    // collecting must not bring it up.
    EXPECT_FALSE(CoinShown(3));
    pile->HideGold([&] { ++second; });  // while the first runs: nothing, and never a call back
    EXPECT_EQ(collected, 0);
    ClipEnds();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(pile->isAnimation());
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_EQ(pile->ShownCoins(), 0);
    // Waits once more so that a callback which had merely been queued behind the first would show
    // up here.
    ClipEnds();
    EXPECT_EQ(second, 0);

    // The next completed order starts a fresh pile of one coin, glow and pulse back.
    pile->ShowGold();
    EXPECT_EQ(pile->ShownCoins(), 1);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    EXPECT_TRUE(pile->isLightAnimation());
    // A second full collect proves that the busy state was released along with the first.
    int again = 0;
    pile->HideGold([&] { ++again; });
    ClipEnds();
    EXPECT_EQ(again, 1);
}

TEST_F(CoinTest, CollectingAnEmptyPileEndsAtOnceAndDisablingStopsThePulse) {
    ReceptionGoldArea* pile = Pile();
    ASSERT_NE(pile, nullptr);
    // The pile spawns hidden, so it is activated by hand with no coins; otherwise the hidden check
    // below would hold without HideGold doing anything.
    pile->gameObject()->SetActive(true);
    int collected = 0;
    pile->HideGold([&] { ++collected; });
    // No frame is stepped in between: with no coin clip to wait for, the callback runs inside
    // HideGold itself.
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(pile->isAnimation());
    EXPECT_FALSE(pile->gameObject()->activeSelf());

    pile->ShowGold();
    ASSERT_TRUE(pile->isLightAnimation());
    pile->gameObject()->SetActive(false);
    EXPECT_FALSE(pile->isLightAnimation());
    pile->gameObject()->SetActive(true);  // enabled again: a new pulse
    EXPECT_TRUE(pile->isLightAnimation());
}

TEST_F(CoinTest, APopUpStillPlayingIgnoresTheNextOneShot) {
    auto* gold = TestSupport::SpawnShipped<Golds>("Prefabs/game/animation/Gold.prefab");
    ASSERT_NE(gold, nullptr);
    auto* body = gold->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    int got = 0, ignored = 0, hidden = 0;
    gold->ShowGetGold([&] { ++got; });
    EXPECT_EQ(Clip(body), "0");
    EXPECT_TRUE(gold->isAnimation());
    // Tries the same one-shot and a different one while clip 0 plays. Both share a counter, so
    // zero at the end clears the two together.
    gold->ShowGetGold([&] { ++ignored; });
    gold->ShowGoldHide([&] { ++ignored; });
    EXPECT_EQ(Clip(body), "0");
    ClipEnds();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(ignored, 0);
    EXPECT_FALSE(gold->isAnimation());
    // The call refused above is accepted now that the first clip has ended and isAnimation() is
    // false.
    gold->ShowGoldHide([&] { ++hidden; });
    EXPECT_EQ(Clip(body), "3");
    ClipEnds();
    EXPECT_EQ(hidden, 1);
    gold->ShowWaitingGold();
    EXPECT_EQ(Clip(body), "1");
    ClipEnds();
    EXPECT_EQ(Clip(body), "2");
    EXPECT_TRUE(TestSupport::Loops(body));
    EXPECT_EQ(got, 1);  // a later clip's end calls no earlier callback
}

}  // namespace
