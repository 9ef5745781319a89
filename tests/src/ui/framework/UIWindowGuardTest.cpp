#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/io/WallClock.h"
#include "support/EngineTest.h"
#include "ui/framework/UIWindowGuard.h"

namespace {

using Brenlow::UI::UIWindowGuard;

constexpr int64_t kStart = 1709820309000;

class UIWindowGuardTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(kStart);
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    void Advance(int64_t ms) { Engine::WallClock::Advance(ms); }
};

TEST_F(UIWindowGuardTest, ClickThrottle) {
    struct Case {
        int64_t advance;
        bool want;
        int64_t stampFromStart;  // where the stamp stands afterwards
    };
    const Case cases[] = {
        {0, true, 0},         {299, false, 0}, {1, true, 300},  // 299 ms refused, 300 ms accepted
        {-1000, false, -700},                                   // clock set back: refused, re-stamped
        {299, false, -700},   {1, true, -400},
    };
    for (const auto& c : cases) {
        Advance(c.advance);
        EXPECT_EQ(UIWindowGuard::CanClickBtn(), c.want) << "at " << c.advance;
        EXPECT_EQ(UIWindowGuard::BtnClickTimer(), kStart + c.stampFromStart);
    }
    UIWindowGuard::ForceBtnClick();
    EXPECT_TRUE(UIWindowGuard::CanClickBtn());
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), 0);  // the two stamps are independent

    Advance(1000);
    UIWindowGuard::StampBtnClick();  // stamps without passing a click
    Advance(299);
    EXPECT_FALSE(UIWindowGuard::CanClickBtn());
    Advance(1);
    EXPECT_TRUE(UIWindowGuard::CanClickBtn());
}

TEST_F(UIWindowGuardTest, WindowThrottle) {
    EXPECT_TRUE(UIWindowGuard::CanEnterWindow());
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), kStart);
    Advance(499);
    EXPECT_FALSE(UIWindowGuard::CanEnterWindow());
    UIWindowGuard::ForceEnterWindow(true);
    EXPECT_TRUE(UIWindowGuard::CanEnterWindow());  // forced: passes and the flag is used up
    EXPECT_FALSE(UIWindowGuard::ForceEnterWindow());
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), kStart + 499);

    UIWindowGuard::ForbidEnterWindow(true);
    Advance(10);
    EXPECT_FALSE(UIWindowGuard::CanEnterWindow());  // too soon: the force flag is not touched
    UIWindowGuard::ForceEnterWindow(true);
    EXPECT_FALSE(UIWindowGuard::CanEnterWindow());  // forbidden: refused, the force flag still consumed
    EXPECT_FALSE(UIWindowGuard::ForceEnterWindow());
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), kStart + 499);  // and the stamp not moved
    Advance(1000);
    EXPECT_FALSE(UIWindowGuard::CanEnterWindow());
    UIWindowGuard::ForbidEnterWindow(false);
    EXPECT_TRUE(UIWindowGuard::CanEnterWindow());

    Advance(-5000);  // clock set back
    EXPECT_FALSE(UIWindowGuard::CanEnterWindow());
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), kStart + 499 + 10 + 1000 - 5000);
    EXPECT_EQ(UIWindowGuard::BtnClickTimer(), 0);
}

// The guard lives in statics: a runtime that ends with a window ban, a held back key or a tutorial step
// must not hand them to the next one (a test, or a restart in the same process).
TEST_F(UIWindowGuardTest, ANewRuntimeStartsWithTheGuardOpen) {
    ASSERT_TRUE(UIWindowGuard::CanClickBtn());
    ASSERT_TRUE(UIWindowGuard::CanEnterWindow());
    UIWindowGuard::ForbidEnterWindow(true);
    UIWindowGuard::ForceEnterWindow(true);
    UIWindowGuard::EscapeValid = false;
    UIWindowGuard::IsInTutorial = true;

    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(o);

    EXPECT_FALSE(UIWindowGuard::ForbidEnterWindow());
    EXPECT_FALSE(UIWindowGuard::ForceEnterWindow());
    EXPECT_TRUE(UIWindowGuard::EscapeValid);
    EXPECT_FALSE(UIWindowGuard::IsInTutorial);
    EXPECT_EQ(UIWindowGuard::BtnClickTimer(), 0);
    EXPECT_EQ(UIWindowGuard::EnterWindowTimer(), 0);
    EXPECT_TRUE(UIWindowGuard::CanClickBtn());  // no stamp of the last runtime holds the first tap
    EXPECT_TRUE(UIWindowGuard::CanEnterWindow());
}

}  // namespace
