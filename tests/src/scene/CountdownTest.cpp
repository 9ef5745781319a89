#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "scene/BuildTimeDown.h"
#include "scene/TimeDown.h"
#include "scene/service/ReceptionTimeDown.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

using namespace Brenlow::Game;

namespace {

TEST(CountdownText, MinutesAndSeconds) {
    struct Case {
        float left;
        const char* text;
    };
    const Case cases[] = {{75.9f, "01:15"},    {5.0f, "00:05"},   {0.0f, "00:00"},   {-0.1f, "00:00"},
                          {6000.0f, "100:00"}, {59.99f, "00:59"}, {600.0f, "10:00"}, {59.9f, "00:59"},
                          {60.0f, "01:00"},    {605.0f, "10:05"}};
    for (const Case& c : cases) EXPECT_EQ(BaseTimeDown::FormatClock(c.left), c.text) << c.left;
}

class CountdownTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'800'000'000'000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::WallClock::UseSystem();
    }
    // A bar-and-text countdown over a bar `width` units wide, and its label.
    template <class T>
    T* MakeBar(float width) {
        auto* go = Engine::GameObject::Create("Countdown");
        go->SetActive(false);
        auto* mask = Engine::GameObject::Create("Mask", go->transform());
        mask->transform()->SetLocalScale({width, 0.5f, 1.0f});
        auto* label = Engine::GameObject::Create("Text", go->transform())->AddComponent<Engine::TextMesh>();
        auto* t = go->AddComponent<T>();
        TestSupport::SetField(*t, "m_maskTf", Engine::Ref<Engine::Transform>(mask->transform()));
        TestSupport::SetField(*t, "m_text", Engine::Ref<Engine::TextMesh>(label));
        go->SetActive(true);
        maskTf = mask->transform();
        text = label;
        return t;
    }
    // The construction countdown: its cover widens as the time runs out.
    BuildTimeDown* MakeBuild() { return MakeBar<BuildTimeDown>(6.0f); }
    // The desk's countdown, shown as the scene builds it.
    ReceptionTimeDown* MakeReception() { return MakeBar<ReceptionTimeDown>(4.0f); }

    Engine::Transform* maskTf = nullptr;
    Engine::TextMesh* text = nullptr;
};

TEST_F(CountdownTest, TheBuildCountdownTicksWidensItsBarAndCatchesUpAfterFocusLoss) {
    BuildTimeDown* t = MakeBuild();
    t->FixTimeDownState(true, 75, 100);
    EXPECT_EQ(text->text(), "01:15");
    EXPECT_NEAR(maskTf->localScale().x, 0.25f * 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(maskTf->localScale().y, 0.5f);
    Step(30, 1.0f / 30.0f);
    EXPECT_EQ(text->text(), "01:14");
    // Away for 70 s: the whole time since the stamp comes off when focus returns.
    runtime->SendApplicationFocus(false);
    Engine::WallClock::Advance(70'000);
    runtime->SendApplicationFocus(true);
    Step();
    EXPECT_EQ(text->text(), "00:03");
    Step(150);
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_NEAR(maskTf->localScale().x, 6.0f, 1e-4f);
    EXPECT_LT(t->curTime(), 0.0f);  // it keeps counting below zero
    // A total of zero stops it.
    t->FixTimeDownState(true, 5, 0);
    Step(30);
    EXPECT_FLOAT_EQ(t->curTime(), 5.0f);
    t->FixTimeDownState(false, 0, 0);
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(CountdownTest, TheDeskCountdownShrinksItsBarKeepsCountingBelowZeroAndCatchesUpAfterFocusLoss) {
    ReceptionTimeDown* t = MakeReception();
    // Shown, it draws at once; the bar is scaled to the share left, not relative to its width at creation.
    t->FixTimeDownState(true, 100, 200);
    EXPECT_EQ(text->text(), "01:40");
    EXPECT_NEAR(maskTf->localScale().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(maskTf->localScale().y, 0.5f);
    Step(30, 1.0f / 30.0f);
    EXPECT_EQ(text->text(), "01:39");
    // Away for 30 s: the next frame shows what is left of the 99 s.
    runtime->SendApplicationFocus(false);
    Engine::WallClock::Advance(30'000);
    runtime->SendApplicationFocus(true);
    Step();
    EXPECT_EQ(text->text(), "01:08");
    EXPECT_NEAR(t->curTime(), 69.0f - 1.0f / 30.0f, 1e-3f);
    // Past zero it keeps counting with the text at "00:00" and the bar empty; nothing stops it.
    Step(80 * 30, 1.0f / 30.0f);
    EXPECT_LT(t->curTime(), -10.0f);
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_FLOAT_EQ(maskTf->localScale().x, 0.0f);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    // A total of 0 holds whatever current it was given, and draws an empty bar.
    t->FixTimeDownState(true, 605, 0);
    EXPECT_EQ(text->text(), "10:05");
    Step(60);
    EXPECT_FLOAT_EQ(t->curTime(), 605.0f);
    EXPECT_EQ(text->text(), "10:05");
    EXPECT_FLOAT_EQ(maskTf->localScale().x, 0.0f);
    // Hidden, it stops drawing and counting.
    t->FixTimeDownState(false, 50, 100);
    Step(30);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(t->curTime(), 50.0f);
}

TEST_F(CountdownTest, TheCircularCountdownCountsMillisecondsAndNeverShowsANegativeFraction) {
    auto* go = Engine::GameObject::Create("TimeDown");
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
    go->SetActive(false);
    auto* t = go->AddComponent<TimeDown>();
    TestSupport::SetField(*t, "m_spriteRenderer", Engine::Ref<Engine::SpriteRenderer>(sprite));
    TestSupport::SetField(*t, "m_autoDown", true);
    go->SetActive(true);
    EXPECT_NE(sprite->sharedMaterial(), Engine::Material::Default());  // its own copy
    t->FixTimeDownState(true, 2000, 4000);
    EXPECT_FLOAT_EQ(sprite->sharedMaterial()->GetFloat(TimeDown::Angle()), 0.5f);
    Step(30, 1.0f / 30.0f);  // one second of fixed steps
    EXPECT_NEAR(t->fraction(), 0.25f, 0.01f);
    runtime->SendApplicationFocus(false);
    Engine::WallClock::Advance(5'000);
    runtime->SendApplicationFocus(true);
    Step();
    EXPECT_LT(t->curTime(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->sharedMaterial()->GetFloat(TimeDown::Angle()), 0.0f);
}

}  // namespace
