/*
 * Steps three UI effects in frames of 1/60 s and checks their timing and what they leave behind:
 * icons that fly to a target, twinkling stars, and a registry that shows and hides animations by
 * kind. The fly loads over some frames, runs its close action and then removes itself. The twinkle
 * keeps its stars in a pool that grows on demand and stays after hiding. Time passes in whole
 * frames, so the time limits leave some room.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestSupport.h"
#include "ui/framework/TwinkleAnim.h"
#include "ui/framework/UIAnimManager.h"
#include "ui/framework/UIGoodsFlyAnimation.h"

using namespace UITest;
using namespace Brenlow::UI;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Effects : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // Steps until the fly's template has loaded and its first icon has started.
    UIGoodsFlyAnimation* WaitForFly() {
        // Looks before each step and returns as soon as an icon has started, so the caller's frame
        // count begins there. After 30 frames, half a second, it gives up with null.
        for (int i = 0; i < 30; ++i) {
            if (auto* fly = Engine::FindObjectOfType<UIGoodsFlyAnimation>(); fly && fly->m_Count > 0)
                return fly;
            Step(1, kFrame);
        }
        return nullptr;
    }
    Canvas* canvas = nullptr;
};

struct FlyCase {
    GoodsAnimationType type;
    bool hasSprite;
};

// Eight icons start 0.105 s apart and fly in 0.42 s, fade in 0.3 s; the close action runs once after the
// eighth has faded, 1.455 s after the load, and the effect is gone.
TEST_F(Effects, RewardFlyMakesEightIconsAndClosesOnce) {
    // Type 7 has no sprite, yet its icons must fly and close in the same way.
    for (const FlyCase c :
         {FlyCase{GoodsAnimationType::Diamond, true}, FlyCase{GoodsAnimationType(7), false}}) {
        int closed = 0;
        UIGoodsFlyAnimation::Show(canvas->transform(), c.type, {200, 300}, {900, 1800}, [&] { ++closed; });
        UIGoodsFlyAnimation* fly = WaitForFly();
        ASSERT_NE(fly, nullptr);
        Engine::Ref<Engine::GameObject> effect(fly->gameObject());
        RectTransform* container = fly->m_Container.Get();
        int frames = 0, most = 0, started = 0;
        // The limit of 200 frames, about 3.3 s, ends the loop if the close action never comes.
        while (closed == 0 && frames < 200) {
            // Read before the step, because the fly may be gone once the closing frame has run.
            most = std::max(most, container->childCount());
            started = fly->m_Count;
            for (int i = 0; i < container->childCount(); ++i) {
                auto* image = container->GetChild(i)->gameObject()->GetComponent<Engine::UI::Image>();
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(image->sprite(), c.hasSprite ? fly->m_sprints[1] : nullptr);
            }
            Step(1, kFrame);
            ++frames;
        }
        EXPECT_EQ(closed, 1);
        // From the first icon's start: 1.455 s, plus the frame each chained tween waits before it starts.
        EXPECT_GE(frames * kFrame, 1.455f);
        EXPECT_LE(frames * kFrame, 1.455f + 9 * kFrame);
        EXPECT_EQ(started, UIGoodsFlyAnimation::MaxAnimationCount);
        // An icon lives 0.42 + 0.3 = 0.72 s, and 0.72 / 0.105 is about 6.9, so at least six
        // overlap before the first is gone.
        EXPECT_GE(most, 6);
        EXPECT_LE(most, UIGoodsFlyAnimation::MaxAnimationCount);
        // Half a second more would show a second close call, and gives the effect time to go.
        Step(30, kFrame);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(effect);
    }
}

class Twinkles : public Effects {
protected:
    TwinkleAnim* MakeTwinkle() {
        RectTransform* root = MakeRect("twinkle", canvas->transform());
        // The root stays off until the component has its star, so that it does not become active
        // with m_Item1 unset.
        root->gameObject()->SetActive(false);
        RectTransform* star = MakeRect("1", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64, 64});
        star->gameObject()->AddComponent<Engine::UI::Image>();
        auto* twinkle = root->gameObject()->AddComponent<TwinkleAnim>();
        twinkle->m_Item1 = star;
        root->gameObject()->SetActive(true);
        return twinkle;
    }
    static int Active(const TwinkleAnim* t) {
        int n = 0;
        for (const auto& item : t->Items()) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Twinkles, InitMakesThePoolAndHides) {
    TwinkleAnim* t = MakeTwinkle();
    EXPECT_FALSE(t->CanShow());
    // The arguments include the interval between stars (0.3), the pool size (5) and the radius
    // (50). The pool counts the given star as its first; the copies are named from "2" on.
    t->Init(1, 0.3f, 5, 50, 0.5f);
    EXPECT_EQ(t->Items().size(), 5u);
    EXPECT_EQ(t->Items()[1]->gameObject()->name(), "2");
    EXPECT_NEAR(t->TarScale().x, 0.55f, 1e-5f);
    EXPECT_NEAR(t->TarScale().z, 0.55f, 1e-5f);
    EXPECT_TRUE(t->CanShow());
    EXPECT_EQ(Active(t), 0);
}

// Stars pop up inside the radius and spin one way, then the other; each lives 1.4 s, so a short interval
// grows the pool, which keeps its stars. Hiding stops everything at once.
TEST_F(Twinkles, StarsSpinInTurnGrowThePoolAndStopOnHide) {
    TwinkleAnim* t = MakeTwinkle();
    t->Init(1, 0.05f, 5, 50, 0.5f);
    t->Show(true);
    EXPECT_FALSE(t->CanShow());
    // Three frames make 0.05 s, which does not exceed the interval, so a star comes every fourth
    // frame.
    Step(4, kFrame);  // the first star: 0.0667 s gathered exceeds 0.05
    ASSERT_EQ(Active(t), 1);
    Step(4, kFrame);
    ASSERT_EQ(Active(t), 2);
    // Gives the second star time to turn, so that the signs of the two angles show opposite
    // directions.
    Step(6, kFrame);
    const float first = t->Items()[0]->localEulerAngles().z;
    const float second = t->Items()[1]->localEulerAngles().z;
    EXPECT_LT(first, 0.0f);
    EXPECT_GT(second, 0.0f);
    for (const auto& item : t->Items()) {
        if (item->gameObject()->activeSelf()) {
            EXPECT_LE(item->anchoredPosition().Magnitude(), 50.0f + 1e-3f);
        }
    }

    // A star lives 1.4 s or 84 frames, and one comes every four frames: 84 / 4 = 21. The limit of
    // 15 leaves room and still proves growth beyond the first five.
    Step(90, kFrame);  // 1.5 s: about 21 stars alive
    const size_t pool = t->Items().size();
    EXPECT_GT(pool, 15u);
    EXPECT_GT(Active(t), 15);

    int completed = 0;
    t->Hide([&] { ++completed; });
    // No frame has passed since Hide, so the callback must run within the call.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t->CanShow());
    EXPECT_EQ(Active(t), 0);
    EXPECT_EQ(t->RunningTweens(), 0u);
    for (const auto& item : t->Items()) ExpectVec(item->anchoredPosition(), {0, 0});
    // Two more seconds would reveal a star or tween that was still due; the pool keeps its size
    // for the next show.
    Step(120, kFrame);
    EXPECT_EQ(Active(t), 0);
    EXPECT_EQ(t->Items().size(), pool);
}

TEST_F(Twinkles, WithoutSpinStarsKeepTheirAngle) {
    TwinkleAnim* t = MakeTwinkle();
    t->Init(1, 0.05f, 5, 50, 0.5f);
    t->Show(false);
    // 20 frames bring about five stars, enough for a spin to show.
    Step(20, kFrame);
    ASSERT_GT(Active(t), 0);
    for (const auto& item : t->Items()) EXPECT_EQ(item->localEulerAngles().z, 0.0f);
}

TEST_F(Twinkles, AnimationRegistryHidesByKind) {
    auto* manager = UIAnimManager::I();
    RectTransform* rt = MakeRect("anim", canvas->transform());
    // Adds nothing to the base, so what is tested is the plain show and hide of UIBaseAnim.
    struct Glow : UIBaseAnim {};
    static_assert(std::is_base_of_v<UIBaseAnim, Glow>);
    auto* glow = rt->gameObject()->AddComponent<Glow>();
    manager->animDic[AnimKind::CircleStar].emplace_back(glow);
    manager->Show(AnimKind::CircleStar);
    EXPECT_TRUE(rt->gameObject()->activeSelf());
    manager->Hide(AnimKind::CircleStar);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
    // Shown directly and not through the manager; HideAll must still find it, because it goes by
    // the registry.
    glow->Show();
    manager->HideAll();
    EXPECT_FALSE(rt->gameObject()->activeSelf());
}

}  // namespace
