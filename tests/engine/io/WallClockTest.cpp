/*
 * Checks the clock in its fixed and system modes, the conversion between Unix milliseconds and
 * local calendar fields, and the stopwatch. The clock's mode is static state shared by the whole
 * process, so the fixture puts the system clock back after each test. The time zone is process
 * state as well, read from TZ, and a scoped guard swaps it around the conversions. Local fields
 * are compared in both directions, so an error in one conversion can't be hidden by the matching
 * error in the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/WallClock.h"

using Engine::LocalDateTime;
using Engine::Stopwatch;
using Engine::WallClock;

namespace {

// Runs the test in a given time zone (POSIX rules, so no zone database is needed) and restores the old one.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) {
        // The text is copied before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        // The C library works from zone data it has already loaded, so a changed TZ needs this
        // call to take effect.
        tzset();
    }
    ~ZoneGuard() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ was not set at all, which differs from an empty TZ, so the destructor then
    // removes the variable.
    std::optional<std::string> saved_;
};

class WallClockTest : public testing::Test {
protected:
    void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, FixedClockStaysAndAdvances) {
    WallClock::UseFixed(1700000000123);
    EXPECT_TRUE(WallClock::IsFixed());
    EXPECT_EQ(WallClock::UtcNowMs(), 1700000000123);
    EXPECT_EQ(WallClock::UtcNowSeconds(), 1700000000);
    WallClock::Advance(877);
    EXPECT_EQ(WallClock::UtcNowMs(), 1700000001000);
    EXPECT_EQ(WallClock::UtcNowSeconds(), 1700000001);
    // One day back: 1700000001 - 86400 = 1699913601.
    WallClock::Advance(-86400000);
    EXPECT_EQ(WallClock::UtcNowSeconds(), 1699913601);
    WallClock::UseFixed(-1500);
    // -1500 ms is -1.5 s, which floors to -2, whereas plain integer division would give -1.
    EXPECT_EQ(WallClock::UtcNowSeconds(), -2) << "seconds round down before 1970 too";
}

TEST_F(WallClockTest, SystemClockIsNow) {
    WallClock::UseFixed(5);
    WallClock::UseSystem();
    EXPECT_FALSE(WallClock::IsFixed());
    WallClock::Advance(1000000);  // no effect on the system clock
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_NEAR(static_cast<double>(WallClock::UtcNowMs()), static_cast<double>(now), 1000.0);
}

bool SameFields(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond &&
           a.dayOfWeek == b.dayOfWeek;
}

TEST_F(WallClockTest, LocalFieldsInZonesTable) {
    struct Case {
        const char* zone;
        int64_t unixMs;
        LocalDateTime local;
    };
    // POSIX offsets count westward, so CET-1 is one hour east of UTC. Summer time runs from the
    // last Sunday in March to the last Sunday in October at 3:00.
    const char* cet = "CET-1CEST,M3.5.0,M10.5.0/3";
    const Case cases[] = {
        {"UTC0", 0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {"UTC0", -1, {1969, 12, 31, 23, 59, 59, 999, 3}},
        {"UTC0", 1700000000123, {2023, 11, 14, 22, 13, 20, 123, 2}},
        {"UTC0", 951782400000, {2000, 2, 29, 0, 0, 0, 0, 2}},
        {cet, 1700000000123, {2023, 11, 14, 23, 13, 20, 123, 2}},     // winter: +1
        {cet, 1689422400000, {2023, 7, 15, 14, 0, 0, 0, 6}},          // summer: +2
        {cet, 1704063599999, {2023, 12, 31, 23, 59, 59, 999, 0}},     // just before the new year
        {"<+08>-8", 1700000000000, {2023, 11, 15, 6, 13, 20, 0, 3}},  // east of UTC, next day
        {"<-05>5", 1700000000000, {2023, 11, 14, 17, 13, 20, 0, 2}},  // west of UTC
    };
    for (const auto& c : cases) {
        // Built inside the loop, so the old zone is back before the next case sets its own.
        ZoneGuard zone(c.zone);
        const LocalDateTime got = WallClock::ToLocal(c.unixMs);
        EXPECT_TRUE(SameFields(got, c.local))
            << c.zone << " " << c.unixMs << ": " << got.year << "-" << got.month << "-" << got.day << " "
            << got.hour << ":" << got.minute << ":" << got.second << "." << got.millisecond << " dow "
            << got.dayOfWeek;
        EXPECT_EQ(WallClock::FromLocal(c.local), c.unixMs) << c.zone << " " << c.unixMs;
    }
}

TEST_F(WallClockTest, RoundTripAcrossAYear) {
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The step of 7 h 12.345 s shifts the time of day and the milliseconds on each pass. The
    // samples nearest the repeated autumn hour fall at about 20:32 and 03:32 UTC, on either side
    // of it, so each local time tested has one answer.
    for (int64_t ms = 1672531200000; ms < 1704067200000; ms += 3600000LL * 7 + 12345)
        ASSERT_EQ(WallClock::FromLocal(WallClock::ToLocal(ms)), ms) << ms;
}

TEST(Stopwatch, AccumulatesOnlyWhileRunning) {
    Stopwatch w;
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.ElapsedMilliseconds(), 0);
    w.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    w.Stop();
    const int64_t stopped = w.ElapsedMilliseconds();
    EXPECT_GE(stopped, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(w.ElapsedMilliseconds(), stopped) << "no time passes while stopped";
    w.Start();
    w.Start();  // a second start does not reset
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(w.ElapsedSeconds(), static_cast<double>(stopped) / 1000.0);
    w.Restart();
    EXPECT_TRUE(w.IsRunning());
    // At least stopped + 1 ms had accumulated before Restart, so a smaller reading shows that the
    // total was cleared.
    EXPECT_LT(w.ElapsedMilliseconds(), stopped + 1);
    w.Reset();
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.ElapsedSeconds(), 0.0);
}

}  // namespace
