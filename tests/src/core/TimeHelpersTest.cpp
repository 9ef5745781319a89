/*
 * Tests clock readings, timestamps kept in PlayerPrefs, delayed callbacks, a countdown timer and a
 * stopwatch report. The fixture pins the wall clock to one instant, which makes the expected
 * stamps constants; the delayed callbacks follow the frame time passed to Step instead. Timer and
 * CustomTimer are tested without the fixture, as a Timer moves only by the time handed to
 * OnUpdate.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/CustomTimer.h"
#include "core/TimeUtil.h"
#include "core/TimeUtility.h"
#include "core/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Brenlow::UI::TimeUtility;
using Quorvel::Util::TimeUtil;

class TimeHelpers : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1709820309123);  // 2024-03-07 14:05:09.123 UTC
    }
    void TearDown() override {
        // The fixed clock is a global setting, so it is undone here or it would carry over into
        // tests that run later.
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
};

TEST_F(TimeHelpers, ClockReadings) {
    EXPECT_EQ(TimeUtility::GetCurrentTimestamp(), 1709820309);  // fraction dropped
    EXPECT_EQ(TimeUtility::GetCurTimeM(), 1709820309123);
    EXPECT_EQ(TimeUtil::GetCurTimeM(), 1709820309123);
    // 123 ms plus 877 ms completes the second, so the whole-second reading moves on by exactly
    // one.
    Engine::WallClock::Advance(877);
    EXPECT_EQ(TimeUtility::GetCurrentTimestamp(), 1709820310);
}

TEST_F(TimeHelpers, StoredTimestamps) {
    // Without a value the current time is stored, as decimal text in seconds; a second argument is
    // stored in its place.
    TimeUtility::SaveTimestamp("LastEnterGameTime_SaveKey");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastEnterGameTime_SaveKey"), "1709820309");
    TimeUtility::SaveTimestamp("end", 42);
    EXPECT_EQ(TimeUtility::LoadTimestamp("end"), 42);
    struct Case {
        const char* text;
        int64_t want;
    };
    // Blanks around the number and a leading sign are accepted. Text that is not wholly an
    // integer, or does not fit in 64 bits, reads as 0, the same answer as for an absent key, so
    // callers cannot tell these from a stored 0.
    const Case cases[] = {
        {"1709820309", 1709820309}, {" 17 ", 17}, {"-5", -5}, {"+8", 8},   {"", 0},
        {"12ab", 0},                {"abc", 0},   {"1.5", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::SetString("stamp", c.text);
        EXPECT_EQ(TimeUtility::LoadTimestamp("stamp"), c.want) << c.text;
    }
    EXPECT_EQ(TimeUtility::LoadTimestamp("absent"), 0);
}

// Routines run on a component; this empty one is there only to host them.
struct Host : Engine::Component {};

TEST_F(TimeHelpers, WaitCallbackRunsOnceAfterGameTime) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(TimeUtility::WaitCallback(1.0f, [&] { ++calls; }));
    host->StartRoutine(TimeUtil::WaitCallback(0.5f, {}));  // no callback: just ends
    Step(14, 0.05f);                                       // 0.7 s
    EXPECT_EQ(calls, 0);
    Step(8, 0.05f);  // 1.1 s
    EXPECT_EQ(calls, 1);
    Step(40, 0.05f);
    EXPECT_EQ(calls, 1);
    // Both routines have ended and been dropped, including the one with no callback.
    EXPECT_EQ(runtime->liveRoutineCount(), 0u);
}

TEST_F(TimeHelpers, WaitCallbackDiesWithItsHost) {
    auto* go = Engine::GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(TimeUtility::WaitCallback(0.5f, [&] { ++calls; }));
    Step(2, 0.1f);
    // Destroyed at 0.2 s, before the 0.5 s are up. The 2 s that follow would be ample for the call
    // if the routine had outlived its host.
    Engine::Object::Destroy(go);
    Step(20, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST(Timer, CountsDownUpdatesThenCalls) {
    struct Case {
        const char* what;
        bool repeat, pause;
        int ticks;
        std::string want;  // u = update, c = call
        float left;
    };
    // A tick that leaves time over gives u, and one that reaches zero gives c instead: 1.5, 1.0,
    // 0.5, then 0. Without repeat the time goes on falling, to -1.0 after six ticks, with a call
    // each time. With repeat it returns to 2.0 and two more ticks leave 1.0. Pausing silences the
    // updates but not the countdown.
    const Case cases[] = {
        {"2 s in 0.5 s steps", false, false, 4, "uuuc", 0.0f},
        {"keeps calling after it ran out", false, false, 6, "uuuccc", -1.0f},
        {"repeating starts over at the duration", true, false, 6, "uuucuu", 1.0f},
        {"paused still reaches its call", false, true, 4, "c", 0.0f},
    };
    for (const auto& c : cases) {
        std::string got;
        int initial = 0;
        Brenlow::UI::Timer t(2.0f, c.repeat, [&] { got += 'u'; }, [&] { got += 'c'; }, [&] { ++initial; });
        // The last action runs once in the constructor, before any tick.
        EXPECT_EQ(initial, 1) << c.what;
        EXPECT_FLOAT_EQ(t.LeftTime, 2.0f);
        t.SetTimerTrick(c.pause);
        for (int i = 0; i < c.ticks; ++i) t.OnUpdate(0.5f);
        EXPECT_EQ(got, c.want) << c.what;
        EXPECT_FLOAT_EQ(t.LeftTime, c.left) << c.what;
    }
    Brenlow::UI::Timer bare(1.0f, false, {}, {});  // no actions at all
    bare.OnUpdate(2.0f);
    EXPECT_FLOAT_EQ(bare.Duration, 1.0f);
}

TEST(CustomTimer, ReportsTotalAndPerTest) {
    // 12.5 ms over 4 tests is 3.125 each. A count of 0 is taken as 1, which avoids dividing by
    // zero.
    EXPECT_EQ(CustomTimer::Report("load", 12.5, 4),
              "load finished:12.50 milliseconds total,3.125000 milliseconds per-testfor 4 tests");
    EXPECT_EQ(CustomTimer::Report("load", 3.0, 0),
              "load finished:3.00 milliseconds total,3.000000 milliseconds per-testfor 1 tests");
    TestSupport::LogCapture log;
    {
        CustomTimer t("block", 0);
        t.Dispose();
    }  // the destructor does not log twice
    ASSERT_EQ(log.Entries().size(), 1u);
    // The measured time differs from run to run, so only the shape of the text is checked.
    std::regex shape(R"(block finished:\d+\.\d\d milliseconds total,\d+\.\d{6} milliseconds per-testfor 1 tests)");
    EXPECT_TRUE(std::regex_match(log.Entries()[0].text, shape)) << log.Entries()[0].text;
}

}  // namespace
