/*
 * Checks two tween helpers: a scale pop with callbacks at its top and its end, and a sequence that
 * shows a transform's children in turn. Tweens advance through Step, so the step lengths decide
 * which moment a check sees.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/framework/AnimationUtil.h"

namespace {

using Engine::GameObject;

class AnimationUtilTest : public TestSupport::EngineTest {};

TEST_F(AnimationUtilTest, CoinPopGrowsCallsBackShrinksAndCallsBackAgain) {
    GameObject* coin = GameObject::Create("coin");
    Engine::Transform* t = coin->transform();
    // A running tween of the target stops where it stands.
    bool otherDone = false;
    // This tween needs 10 s, and the steps below add up to 10.42 s. Had the pop left it running,
    // it would have completed and set otherDone.
    Engine::Tweens::Scale(t, 5.0f, 10.0f).OnComplete([&] { otherDone = true; });
    Step(1, 0.1f);
    int maxCalls = 0, endCalls = 0;
    AnimationUtil::PlayCoinAnimation(
        t, 1.0f, 1.3f, [&] { ++maxCalls; }, [&] { ++endCalls; });
    Step(1, 0.1f);
    EXPECT_GT(t->localScale().x, 1.0f);
    EXPECT_EQ(maxCalls, 0);
    Step(1, 0.06f);  // 0.16 s: at the top
    EXPECT_EQ(maxCalls, 1);
    EXPECT_NEAR(t->localScale().x, 1.3f, 1e-4f);
    EXPECT_FLOAT_EQ(t->localScale().z, 0.0f);
    EXPECT_EQ(endCalls, 0);
    Step(1, 0.16f);
    EXPECT_EQ(endCalls, 1);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t->localScale().y, 1.0f, 1e-4f);
    Step(10, 1.0f);
    EXPECT_FALSE(otherDone);
    EXPECT_EQ(maxCalls, 1);
    EXPECT_EQ(endCalls, 1);

    // A second pop during the first restarts it; no callbacks are needed.
    AnimationUtil::PlayCoinAnimation(t, 1.0f, 1.3f, nullptr, nullptr);
    // Stops short of the top, so the restart catches the first pop while it is still growing.
    Step(1, 0.1f);
    AnimationUtil::PlayCoinAnimation(t, 1.0f, 2.0f, nullptr, [&] { ++endCalls; });
    Step(20, 0.05f);
    EXPECT_EQ(endCalls, 2);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
}

TEST_F(AnimationUtilTest, FrameAnimationShowsOneChildAtATimeInTurn) {
    GameObject* root = GameObject::Create("frames");
    GameObject* frames[3];
    for (int i = 0; i < 3; ++i) {
        frames[i] = GameObject::Create("f" + std::to_string(i), root->transform());
        // All frames start hidden, so the one seen later was switched on by the animation.
        frames[i]->SetActive(false);
    }
    auto shown = [&] {
        std::string s;
        for (GameObject* f : frames) s += f->activeSelf() ? '1' : '0';
        return s;
    };
    Engine::Sequence seq = AnimationUtil::PlayFrameAnimation(root->transform(), 0.5f);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(shown(), "100");
    // Three frames of 0.5 s make a round of 1.5 s. The third entry is the wrap to the first child,
    // and the fourth shows that the round goes on.
    const char* expected[] = {"010", "001", "100", "010"};
    for (const char* want : expected) {
        Step(1, 0.5f);
        EXPECT_EQ(shown(), want);
    }
    GameObject* empty = GameObject::Create("empty");
    TestSupport::LogCapture log;
    // Without children there is nothing to play: the result is an inactive sequence and a single
    // logged error.
    EXPECT_FALSE(AnimationUtil::PlayFrameAnimation(empty->transform(), 0.5f).IsActive());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

}  // namespace
