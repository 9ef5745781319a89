/*
 * Pins DateTime against tables of known moments: calendar fields to Unix seconds and back, the
 * date given for impossible fields, and the invariant text with its parser. The tests share no
 * state, so a new case is usually one more row. Year 1, January 1, midnight is both the zero of
 * the millisecond count and the answer to bad fields.
 */
#include <gtest/gtest.h>

#include "core/DateTime.h"

namespace {

TEST(DateTime, CalendarFieldsAndUnixStampsAgree) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t unixSeconds;
        // Counted from Sunday as 0: 1970-01-01 was a Thursday, so its row holds 4.
        int dayOfWeek;
    };
    // The rows sit on edges: the leap day of 2000, the day after February 28 in 2100, which has no
    // leap day, and -1, the second before the epoch, where rounding toward zero would give the
    // wrong day.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4},
        {2024, 3, 7, 14, 5, 9, 1709820309, 4},
        {2000, 2, 29, 23, 59, 59, 951868799, 2},
        {1969, 12, 31, 23, 59, 59, -1, 3},
        {2100, 3, 1, 0, 0, 0, 4107542400, 1},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ToUnixSeconds(), c.unixSeconds) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), t);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ(DateTime(1, 1, 1).TotalMilliseconds(), 0);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    // Arithmetic stops at either end of the range instead of wrapping.
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(5), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddSeconds(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 30).AddMinutes(60), DateTime(2024, 2, 29, 0, 30));
}

TEST(DateTime, OutOfRangeFieldsGiveTheZeroDate) {
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime::MinValue());
    // Hour 24 is refused rather than carried into the next day.
    EXPECT_EQ(DateTime(2024, 1, 1, 24), DateTime::MinValue());
    EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue());
}

TEST(DateTime, InvariantTextForm) {
    EXPECT_EQ(DateTime(2024, 3, 7, 14, 5, 9).ToInvariantString(), "03/07/2024 14:05:09");
    EXPECT_EQ(DateTime().ToInvariantString(), "01/01/0001 00:00:00");
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slash dates may drop leading zeros, the seconds or the whole time. The fraction is decimal,
    // so .25 means 250 milliseconds, not 25.
    const Case good[] = {
        {"03/07/2024 14:05:09", DateTime(2024, 3, 7, 14, 5, 9)},
        {"3/7/2024 4:05:09", DateTime(2024, 3, 7, 4, 5, 9)},
        {"3/7/2024 4:05", DateTime(2024, 3, 7, 4, 5)},
        {"03/07/2024", DateTime(2024, 3, 7)},
        {"2024-03-07T14:05:09", DateTime(2024, 3, 7, 14, 5, 9)},
        {"2024-03-07T14:05:09.25", DateTime(2024, 3, 7, 14, 5, 9, 250)},
        {"01/01/0001 00:00:00", DateTime()},
    };
    for (const auto& c : good) {
        auto t = DateTime::ParseInvariant(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(*t, c.expected) << c.text;
    }
    for (const char* bad : {"", "13/07/2024 00:00:00", "02/30/2024 00:00:00", "03/07/24 1:00:00",
                            "03/07/2024 14:05:09 PM", "2024-3-7", "yesterday"})
        EXPECT_FALSE(DateTime::ParseInvariant(bad).has_value()) << bad;
}

}  // namespace
