/*
 * Exercises the time helpers of TimeUtility and TimeUtil: clock readings, timestamps and dates
 * kept in PlayerPrefs, delayed callbacks, and conversions between dates, text and numbers. Tests
 * that depend on the current time use the TimeHelpers fixture, which freezes the wall clock at one
 * known instant. Tests whose result depends on local time also hold a ZoneScope, which changes the
 * zone of the whole process until the test body ends. Delayed callbacks run on game time, which
 * moves only when a test calls Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "platform/TimeUtility.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Brenlow::UI::TimeUtility;
using Quorvel::Util::TimeUtil;

// Holds the wall clock at a fixed instant for the length of a test. The clock is set after the
// base set-up and released before the base tear-down, so later tests in the process read the
// system clock again.
class TimeHelpers : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1709820309123);  // 2024-03-07 14:05:09.123 UTC
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
};

TEST_F(TimeHelpers, ClockReadings) {
    EXPECT_EQ(TimeUtility::GetCurrentTimestamp(), 1709820309);  // fraction dropped
    EXPECT_EQ(TimeUtility::GetCurTimeM(), 1709820309123);
    EXPECT_EQ(TimeUtil::GetCurTimeM(), 1709820309123);
    // 123 ms plus 877 ms is exactly 1000 ms, so this is the smallest advance that moves the
    // whole-second reading on by one.
    Engine::WallClock::Advance(877);
    EXPECT_EQ(TimeUtility::GetCurrentTimestamp(), 1709820310);
}

TEST_F(TimeHelpers, StoredTimestamps) {
    TimeUtility::SaveTimestamp("LastEnterGameTime_SaveKey");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastEnterGameTime_SaveKey"), "1709820309");
    TimeUtility::SaveTimestamp("end", 42);
    EXPECT_EQ(TimeUtility::LoadTimestamp("end"), 42);
    struct Case {
        const char* text;
        int64_t want;
    };
    // The whole text has to be a number: a leading blank or sign is accepted, but "12ab" gives 0
    // and not 12. The last entry has 20 digits, more than int64_t can hold, and gives 0 instead of
    // a clamped value. A result of 0 therefore does not tell a stored zero from unreadable text.
    const Case cases[] = {
        {"1709820309", 1709820309},
        {" 17 ", 17},
        {"-5", -5},
        {"+8", 8},
        {"", 0},
        {"12ab", 0},
        {"abc", 0},
        {"1.5", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::SetString("stamp", c.text);
        EXPECT_EQ(TimeUtility::LoadTimestamp("stamp"), c.want) << c.text;
    }
    EXPECT_EQ(TimeUtility::LoadTimestamp("absent"), 0);
}

struct Host : Engine::Component {};

TEST_F(TimeHelpers, WaitCallbackRunsOnceAfterGameTime) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    // The checks stand at 0.7 s and 1.1 s, well to either side of the 1.0 s wait, so rounding in
    // the summed 0.05 steps cannot change the outcome.
    host->StartRoutine(TimeUtility::WaitCallback(1.0f, [&] { ++calls; }));
    host->StartRoutine(TimeUtil::WaitCallback(0.5f, {}));  // no callback: just ends
    Step(14, 0.05f);                                       // 0.7 s
    EXPECT_EQ(calls, 0);
    Step(8, 0.05f);  // 1.1 s
    EXPECT_EQ(calls, 1);
    Step(40, 0.05f);
    EXPECT_EQ(calls, 1);
    // Counts both routines started above, so the one without a callback must have ended as well.
    EXPECT_EQ(runtime->liveRoutineCount(), 0u);
}

TEST_F(TimeHelpers, WaitCallbackDiesWithItsHost) {
    auto* go = Engine::GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(TimeUtility::WaitCallback(0.5f, [&] { ++calls; }));
    Step(2, 0.1f);
    // The host goes after 0.2 s of a 0.5 s wait. The 2 s stepped afterwards would be ample for the
    // callback to run if the routine had outlived its host.
    Engine::Object::Destroy(go);
    Step(20, 0.1f);
    EXPECT_EQ(calls, 0);
}

}  // namespace

#include <cstdlib>
#include <ctime>

namespace {

// Runs a test body in another time zone and puts the process zone back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* tz = std::getenv("TZ")) {
            // Copied into a string because the pointer from getenv may no longer be valid once
            // setenv has changed the same variable.
            previous_ = tz;
            had_ = true;
        }
        setenv("TZ", zone, 1);
        // The C library keeps its own copy of the zone rules, and tzset makes it read TZ again.
        tzset();
    }
    ~ZoneScope() {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was not there is removed again instead of being set to "".
        if (had_)
            setenv("TZ", previous_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string previous_;
    bool had_ = false;
};

TEST(TimeUtility, LocalDateText) {
    const DateTime t(2024, 3, 7, 14, 5, 9);
    EXPECT_EQ(TimeUtility::DateTimeToString(t), "2024-3-7-14-5-9");
    EXPECT_EQ(TimeUtility::StringToDateTime("2024-3-7-14-5-9"), t);
    struct Case {
        const char* text;
        DateTime want;
    };
    // Only six parts give a time of day. Any other count from three up keeps just the date, and
    // fewer than three, a part that is no number or a year of 0 gives MinValue. Padded parts read
    // as well, though DateTimeToString writes none.
    const Case cases[] = {
        {"", DateTime::MinValue()},
        {"2024-3", DateTime::MinValue()},
        {"0-1-1", DateTime::MinValue()},
        {"2024-3-7", DateTime(2024, 3, 7)},
        {"2024-3-7-14-5", DateTime(2024, 3, 7)},  // five parts: no time of day
        {"2024-3-7-14-5-9-1", DateTime(2024, 3, 7)},
        {"2024-x-7", DateTime::MinValue()},
        {"2024-12-31-23-59-59", DateTime(2024, 12, 31, 23, 59, 59)},
        {"2024-03-07-04-05-06", DateTime(2024, 3, 7, 4, 5, 6)},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtility::StringToDateTime(c.text), c.want) << c.text;
}

TEST(TimeUtility, TwelveHourNumberForm) {
    struct Case {
        DateTime time;
        int64_t number;
        DateTime readBack;  // no morning or afternoon mark: 14:05 reads back as 02:05
    };
    // The hour is written on a twelve-hour clock, so 00:30 and 12:30 both become 20240307123000
    // and both read back as half past midnight. Year 999 gives only 13 digits, which
    // LongToDateTime refuses.
    const Case cases[] = {
        {DateTime(2024, 3, 7, 14, 5, 9), 20240307020509, DateTime(2024, 3, 7, 2, 5, 9)},
        {DateTime(2024, 3, 7, 0, 30, 0), 20240307123000, DateTime(2024, 3, 7, 0, 30, 0)},
        {DateTime(2024, 3, 7, 12, 30, 0), 20240307123000, DateTime(2024, 3, 7, 0, 30, 0)},
        {DateTime(999, 1, 2, 3, 4, 5), 9990102030405, DateTime::MinValue()},  // not 14 digits
    };
    TestSupport::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtility::DateTimeToLong(c.time), c.number);
        EXPECT_EQ(TimeUtility::LongToDateTime(c.number), c.readBack) << c.number;
    }
    EXPECT_EQ(TimeUtility::LongToDateTime(20241307020509), DateTime::MinValue());  // month 13
    // One error comes from the 13-digit number in the table and one from month 13. The ambiguous
    // hours log nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
}

TEST(TimeUtility, StampsBecomeLocalTimeWithTheEpochsOffset) {
    // 1719835200 is noon UTC. With the January 1970 offset of five hours it reads 07:00, where the
    // summer offset would give 08:00.
    ZoneScope zone("America/New_York");  // UTC-5 in January 1970, UTC-4 in summer
    EXPECT_EQ(Quorvel::Util::TimeUtil::GetDateTime(0), DateTime(1969, 12, 31, 19, 0, 0));
    // 2024-07-01 12:00:00 UTC: the summer offset is not applied, the epoch's is.
    EXPECT_EQ(Quorvel::Util::TimeUtil::GetDateTime(1719835200000), DateTime(2024, 7, 1, 7, 0, 0));
    EXPECT_EQ(TimeUtility::TimestapToDateTime(1719835200), DateTime(2024, 7, 1, 7, 0, 0));
    // The shared epoch value must still be midnight of 1 January 1970 after the conversions above.
    EXPECT_EQ(Quorvel::Util::TimeUtil::m_DateTime, DateTime(1970, 1, 1));
}

TEST_F(TimeHelpers, StoredDateTexts) {
    ZoneScope zone("Asia/Shanghai");                         // UTC+8, no summer time
    TimeUtility::SaveDatetimeNow("MineralCaveProduceTime");  // 2024-03-07 14:05:09 UTC
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MineralCaveProduceTime"), "2024-3-7-22-5-9");
    EXPECT_EQ(TimeUtility::LoadDatetime("MineralCaveProduceTime"), DateTime(2024, 3, 7, 22, 5, 9));
    TimeUtility::SaveDatetime("end", DateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("end"), "2025-1-2-3-4-5");
    EXPECT_EQ(TimeUtility::LoadDatetime("absent"), DateTime::MinValue());
    // Off the phone the server clock is the device clock.
    EXPECT_EQ(TimeUtility::GetCurrentServerTime(), DateTime(2024, 3, 7, 22, 5, 9, 123));
}

}  // namespace
