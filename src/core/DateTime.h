#pragma once

// A calendar date and time of day without a time zone, to the millisecond, from 1 January of year 1
// (the zero date, `MinValue`) to 31 December 9999.
//
//   DateTime t(2024, 3, 7, 14, 5, 9);
//   t.ToInvariantString();                    // "03/07/2024 14:05:09"
//   DateTime::ParseInvariant("03/07/2024 14:05:09") == t
//   t.AddMinutes(90).Hour();                  // 15
//   DateTime::FromUnixMilliseconds(0);        // 1970-01-01 00:00:00, the stamp read as wall time
//
// Saved records hold date-times in the invariant text form (the JSON form below).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"

class DateTime {
public:
    // The zero date.
    constexpr DateTime() = default;
    // A date and time; fields out of range (month 13, 30 February, hour 24) give the zero date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static int DaysInMonth(int year, int month);

    // Milliseconds since 1970-01-01 00:00:00 of the same clock, and back.
    static DateTime FromUnixMilliseconds(int64_t ms);
    static DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
    int Minute() const { return static_cast<int>(ms_ / 60'000 % 60); }
    int Second() const { return static_cast<int>(ms_ / 1000 % 60); }
    int Millisecond() const { return static_cast<int>(ms_ % 1000); }
    int DayOfWeek() const { return static_cast<int>((ms_ / 86'400'000 + 1) % 7); }  // 0 = Sunday
    DateTime Date() const { return FromTotal(ms_ - ms_ % 86'400'000); }

    // Clamped to the representable range.
    DateTime AddMilliseconds(int64_t ms) const;
    DateTime AddSeconds(int64_t seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMinutes(int64_t minutes) const { return AddMilliseconds(minutes * 60'000); }
    DateTime AddHours(int64_t hours) const { return AddMilliseconds(hours * 3'600'000); }
    DateTime AddDays(int64_t days) const { return AddMilliseconds(days * 86'400'000); }

    // Milliseconds since the zero date.
    int64_t TotalMilliseconds() const { return ms_; }
    // this - other, in milliseconds.
    int64_t MillisecondsSince(const DateTime& other) const { return ms_ - other.ms_; }

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

    // "MM/dd/yyyy HH:mm:ss" (24-hour clock, milliseconds dropped).
    std::string ToInvariantString() const;
    // Reads the invariant form, also with one-digit month, day or hour and without seconds, and the
    // ISO form "yyyy-MM-ddTHH:mm:ss[.fff]"; none for anything else.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

private:
    static constexpr DateTime FromTotal(int64_t ms) {
        DateTime d;
        d.ms_ = ms;
        return d;
    }
    int64_t ms_ = 0;
};

// JSON form: the invariant text.
void JsonRead(const Engine::Json::Value& j, DateTime& out);
Engine::Json::Value JsonWrite(const DateTime& value);
