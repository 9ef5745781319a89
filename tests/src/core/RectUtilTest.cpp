/*
 * Exercises the rectangle helpers, the contact test and two tween-built animations inside a live
 * engine runtime. The fixture's Step(n, dt) advances n frames of dt seconds, so the animations
 * play on chosen frame times and their state can be read at exact moments. The size and contact
 * tests get their rectangles from MakeRect, while the animation tests build bare objects. Failing
 * input is checked through LogCapture, which has to be in place before the calls whose errors it
 * counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AnimationUtil.h"
#include "core/RectTransformExtensions.h"
#include "core/RectUtil.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::ContentSizeFitter;
using Engine::UI::RectTransform;

class RectUtilTest : public TestSupport::EngineTest {
protected:
    // A rectangle of the given size, its lower-left corner at (x, y) in world space.
    RectTransform* MakeRect(float x, float y, float w, float h, Engine::Transform* parent = nullptr) {
        // With the pivot at (0, 0) the position is the lower-left corner; a centred pivot would
        // spread the size to both sides of it. The position is set as a local one, so under a
        // parent x and y go through the parent's position and scale first.
        GameObject* go = GameObject::Create("rect", parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetLocalPosition({x, y, 0});
        return rt;
    }
};

TEST_F(RectUtilTest, SizeScaleAndFittedSizes) {
    RectTransform* rt = MakeRect(0, 0, 120, 40);
    // The scale differs per axis so the answers can be told apart: the size stays 120 by 40, not
    // 240 by 120, and GetScale gives the x factor 2, not the y factor 3.
    rt->SetLocalScale({2, 3, 1});
    const Size size = RectUtil::GetRectSize(rt->gameObject());
    EXPECT_FLOAT_EQ(size.width, 120);
    EXPECT_FLOAT_EQ(size.height, 40);
    EXPECT_FLOAT_EQ(RectUtil::GetScale(rt->gameObject()), 2);

    // Minimum and preferred values differ on both axes, so each number that comes back shows which
    // setting it was taken from.
    auto* element = rt->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->SetMinWidth(30);
    element->SetPreferredWidth(80);
    element->SetMinHeight(10);
    element->SetPreferredHeight(50);
    // No fitter: the preferred sizes.
    EXPECT_FLOAT_EQ(RectUtil::HandleSelfFittingAlongAxis(0, rt->gameObject()), 80);
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Axis 0 is horizontal and 1 vertical. The same object that answered 80 without a fitter now
    // answers its minimum width, 30.
    EXPECT_FLOAT_EQ(RectUtil::HandleSelfFittingAlongAxis(0, rt->gameObject()), 30);
    EXPECT_FLOAT_EQ(RectUtil::HandleSelfFittingAlongAxis(1, rt->gameObject()), 50);
    // The preferred size follows the fitter's modes: x is the minimum width 30 although the layout
    // element prefers 80.
    const Vector2 preferred = RectUtil::GetPreferredSize(rt->gameObject());
    EXPECT_FLOAT_EQ(preferred.x, 30);
    EXPECT_FLOAT_EQ(preferred.y, 50);
    // The rebuild fitted the rectangle itself.
    EXPECT_FLOAT_EQ(rt->rect().width, 30);
    EXPECT_FLOAT_EQ(rt->rect().height, 50);
}

TEST_F(RectUtilTest, ObjectWithoutRectAnswersZerosAndLogs) {
    TestSupport::LogCapture log;
    GameObject* plain = GameObject::Create("plain");
    EXPECT_FLOAT_EQ(RectUtil::GetRectSize(plain).width, 0);
    EXPECT_FLOAT_EQ(RectUtil::GetPreferredSize(nullptr).x, 0);
    EXPECT_FLOAT_EQ(RectUtil::HandleSelfFittingAlongAxis(1, plain), 0);
    // One error from each of the three calls, whether the object is null or merely has no
    // RectTransform.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3);
}

TEST_F(RectUtilTest, ContactNeedsAStrictOverlap) {
    struct Case {
        const char* what;
        Engine::Rect a, b;
        bool contact;
    };
    // Touching is not contact: spans 0 to 10 and 10 to 20 share only the line at 10, while a
    // corner overlap from 9 to 10 counts.
    const Case cases[] = {
        {"equal", {0, 0, 10, 10}, {0, 0, 10, 10}, true},
        {"overlapping corner", {0, 0, 10, 10}, {9, 9, 10, 10}, true},
        {"inside", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {"sharing the right edge", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {"sharing the top edge", {0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {"apart", {0, 0, 10, 10}, {30, 30, 5, 5}, false},
    };
    for (const Case& c : cases) {
        RectTransform* a = MakeRect(c.a.x, c.a.y, c.a.width, c.a.height);
        RectTransform* b = MakeRect(c.b.x, c.b.y, c.b.width, c.b.height);
        EXPECT_EQ(RectTransformExtensions::IsContact(a, b), c.contact) << c.what;
        // The answer must not depend on the order of arguments. The "inside" case is the telling
        // one, since none of the outer corners lies in the inner rectangle.
        EXPECT_EQ(RectTransformExtensions::IsContact(b, a), c.contact) << c.what;
    }
    // World space: a scaled parent makes a small rect reach its neighbour.
    RectTransform* parent = MakeRect(0, 0, 10, 10);
    parent->SetLocalScale({3, 1, 1});
    // The child is 5 wide under an x scale of 3, so it spans 0 to 15 in the world and passes 12,
    // where its neighbour begins. Unscaled it would end at 5.
    RectTransform* child = MakeRect(0, 0, 5, 5, parent);
    RectTransform* right = MakeRect(12, 0, 5, 5);
    EXPECT_TRUE(RectTransformExtensions::IsContact(child, right));
    EXPECT_FALSE(RectTransformExtensions::IsContact(child, nullptr));
}

TEST_F(RectUtilTest, CoinPopGrowsCallsBackShrinksAndCallsBackAgain) {
    GameObject* coin = GameObject::Create("coin");
    Engine::Transform* t = coin->transform();
    // A running tween of the target stops where it stands.
    bool otherDone = false;
    // This tween would need 10 s. The steps below add up to more than that, so otherDone staying
    // false shows that the pop stopped it without completing it.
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
    // The pop does not hold z at its old value: at the top it is 0 while x has reached 1.3.
    EXPECT_FLOAT_EQ(t->localScale().z, 0.0f);
    EXPECT_EQ(endCalls, 0);
    // The way back takes no longer than the way up: 0.1 + 0.06 + 0.16 s after the start the whole
    // pop is over.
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
    Step(1, 0.1f);
    // The first pop is cut off at 0.1 s, before its top. The second still comes to rest at 1.0,
    // its own start value, and adds the one end call that brings the count to 2.
    AnimationUtil::PlayCoinAnimation(t, 1.0f, 2.0f, nullptr, [&] { ++endCalls; });
    Step(20, 0.05f);
    EXPECT_EQ(endCalls, 2);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
}

TEST_F(RectUtilTest, FrameAnimationShowsOneChildAtATimeInTurn) {
    GameObject* root = GameObject::Create("frames");
    GameObject* frames[3];
    // The children start hidden, so the first one showing right after the call is the animation's
    // own doing.
    for (int i = 0; i < 3; ++i) {
        frames[i] = GameObject::Create("f" + std::to_string(i), root->transform());
        frames[i]->SetActive(false);
    }
    auto shown = [&] {
        std::string s;
        // One digit per child in sibling order, 1 for active: "010" means only the second is
        // showing.
        for (GameObject* f : frames) s += f->activeSelf() ? '1' : '0';
        return s;
    };
    Engine::Sequence seq = AnimationUtil::PlayFrameAnimation(root->transform(), 0.5f);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(shown(), "100");
    // Each step is one full interval. The third wraps from the last child to the first, and the
    // fourth shows that the cycle goes on.
    const char* expected[] = {"010", "001", "100", "010"};
    for (const char* want : expected) {
        Step(1, 0.5f);
        EXPECT_EQ(shown(), want);
    }
    GameObject* empty = GameObject::Create("empty");
    TestSupport::LogCapture log;
    // Without children there is nothing to cycle through: the returned sequence is inactive and
    // one error is logged.
    EXPECT_FALSE(AnimationUtil::PlayFrameAnimation(empty->transform(), 0.5f).IsActive());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

}  // namespace
