#pragma once

#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "core/OnCallback.h"
#include "engine/core/Routine.h"

namespace Brenlow::UI {

// The game's clock readings and stored time forms: Unix seconds for countdowns and end times, epoch
// milliseconds for click throttles and the scene's countdowns, and the local date text
// "2024-3-7-14-5-9" (no leading zeros) for times that follow the server clock.
struct TimeUtility {
    // Four-digit year, then two digits each of month, day, hour on the 12-hour clock, minute, second.
    static constexpr const char* FormatStr = "yyyyMMddhhmmss";

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t GetCurrentTimestamp();
    // Milliseconds since the same instant.
    static int64_t GetCurTimeM();

    // The local date-time of the native layer's server clock (the device clock off the phone).
    static DateTime GetCurrentServerTime();

    // "{0}-{1}-{2}-{3}-{4}-{5}": year, month, day, hour (0-23), minute, second.
    static std::string DateTimeToString(const DateTime& time);
    // Reads that text back; anything without a year, month and day reads as DateTime::MinValue(), and
    // the time of day only with all six parts.
    static DateTime StringToDateTime(const std::string& text);
    static void SaveDatetime(const std::string& tag, const DateTime& time);
    // The device's current local date-time.
    static void SaveDatetimeNow(const std::string& tag);
    static DateTime LoadDatetime(const std::string& tag);

    // The local date-time of Unix seconds (the same fixed offset as TimeUtil::GetDateTime).
    static DateTime TimestapToDateTime(int64_t seconds);
    // The date-time written with FormatStr, as a number (developer log, level 1).
    static int64_t DateTimeToLong(const DateTime& time);
    // The date-time read from a number written with FormatStr; the 12-hour clock reads 12 as 0. A number
    // of another shape is logged as an error and gives DateTime::MinValue().
    static DateTime LongToDateTime(int64_t number);

    // Seconds as decimal text under a preference key.
    static void SaveTimestamp(const std::string& tag, int64_t seconds);
    static void SaveTimestamp(const std::string& tag);  // now
    // The number stored under tag; 0 when absent or not a number.
    static int64_t LoadTimestamp(const std::string& tag);

    // See Quorvel::Util::TimeUtil::WaitCallback.
    static Engine::Routine WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback);
};

}  // namespace Brenlow::UI
