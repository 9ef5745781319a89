/*
 * Converts between calendar fields, text and one 64-bit count of milliseconds since 0001-01-01.
 * The constructor builds the count through DaysFromCivil, and the date getters split it again
 * through CivilFromDays. Additions clamp, so the count never goes negative and plain integer
 * division by the day length gives the day number. Parsing moves one position through the text
 * with ReadInt and Expect, then validates the fields before it builds a date.
 */
#include "core/DateTime.h"

#include <charconv>
#include <cstdio>

#include "engine/json/Json.h"

namespace {

constexpr int64_t kMsPerDay = 86'400'000;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;
// Days from 0001-01-01 to 10000-01-01.
constexpr int64_t kMaxDays = 3'652'059;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days since 0001-01-01 of a valid date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int64_t py = y - 1;
    // Whole years before y with their leap days, then months and days. For 2024-03-07: 738395 +
    // 505 - 20 + 5 + 59 + 6 = 738950, and the leap day below makes it 738951.
    int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + kBefore[m - 1] + (d - 1);
    if (m > 2 && IsLeap(y)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    int64_t n = days;
    const int64_t q400 = n / 146'097;
    n %= 146'097;
    int64_t q100 = n / 36'524;
    // A 400-year cycle is one day longer than four centuries, so its last day would land in a
    // fifth. Day 146096 gives 4, is held at 3, and comes out as 31 December 400.
    if (q100 == 4) q100 = 3;
    n -= q100 * 36'524;
    const int64_t q4 = n / 1461;
    n %= 1461;
    int64_t q1 = n / 365;
    // The same for the last day of a leap year: day 1460 of a 4-year cycle is day 365 of its
    // fourth year.
    if (q1 == 4) q1 = 3;
    n -= q1 * 365;
    Civil c{};
    c.year = static_cast<int>(q400 * 400 + q100 * 100 + q4 * 4 + q1 + 1);
    int month = 1;
    for (; month <= 12; ++month) {
        const int len = DateTime::DaysInMonth(c.year, month);
        if (n < len) break;
        n -= len;
    }
    c.month = month;
    c.day = static_cast<int>(n) + 1;
    return c;
}

// Reads 1 to maxDigits digits at text[pos]; advances pos.
bool ReadInt(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
    const size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<size_t>(maxDigits) && text[pos] >= '0' &&
           text[pos] <= '9')
        ++pos;
    // On failure pos may already have moved while out is untouched, so callers give up at once.
    // They ask for at most 7 digits, which fit an int.
    if (pos - start < static_cast<size_t>(minDigits)) return false;
    std::from_chars(text.data() + start, text.data() + pos, out);
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return;
    ms_ = DaysFromCivil(year, month, day) * kMsPerDay + hour * 3'600'000LL + minute * 60'000LL +
          second * 1000LL + millisecond;
}

DateTime DateTime::MaxValue() {
    return FromTotal(kMaxDays * kMsPerDay - 1);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    return DateTime().AddMilliseconds(kUnixEpochDays * kMsPerDay).AddMilliseconds(ms);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ms_ - kUnixEpochDays * kMsPerDay;
}

int64_t DateTime::ToUnixSeconds() const {
    const int64_t ms = ToUnixMilliseconds();
    // Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives -1,
    // -1000 gives -1 and -1001 gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int DateTime::Year() const {
    return CivilFromDays(ms_ / kMsPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ms_ / kMsPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ms_ / kMsPerDay).day;
}

DateTime DateTime::AddMilliseconds(int64_t ms) const {
    const int64_t max = MaxValue().ms_;
    // Compares ms with the room left on each side instead of adding first, so even an extreme ms
    // cannot overflow the sum.
    if (ms > max - ms_) return MaxValue();
    if (ms < -ms_) return DateTime();
    return FromTotal(ms_ + ms);
}

std::string DateTime::ToInvariantString() const {
    const Civil c = CivilFromDays(ms_ / kMsPerDay);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(),
                  Minute(), Second());
    return buffer;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    // A dash at index 4 follows a four-digit year and marks the ISO form; the length test must
    // come first so that text[4] exists.
    if (text.size() >= 10 && text[4] == '-') {
        // yyyy-MM-ddTHH:mm:ss[.fff]
        if (!ReadInt(text, pos, 4, 4, year) || !Expect(text, pos, '-') || !ReadInt(text, pos, 2, 2, month) ||
            !Expect(text, pos, '-') || !ReadInt(text, pos, 2, 2, day))
            return std::nullopt;
        if (pos < text.size()) {
            if (!Expect(text, pos, 'T') || !ReadInt(text, pos, 2, 2, hour) || !Expect(text, pos, ':') ||
                !ReadInt(text, pos, 2, 2, minute) || !Expect(text, pos, ':') ||
                !ReadInt(text, pos, 2, 2, second))
                return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const size_t start = pos;
                int fraction = 0;
                if (!ReadInt(text, pos, 1, 7, fraction)) return std::nullopt;
                const size_t digits = pos - start;
                ms = fraction;
                // Scales by the number of digits read, so leading zeros count: ".05" reads as 5
                // and becomes 50, while ".1234567" is cut to 123.
                for (size_t i = digits; i < 3; ++i) ms *= 10;
                for (size_t i = 3; i < digits; ++i) ms /= 10;
            }
        }
    } else {
        // M/d/yyyy H:mm[:ss]
        if (!ReadInt(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadInt(text, pos, 1, 2, day) ||
            !Expect(text, pos, '/') || !ReadInt(text, pos, 4, 4, year))
            return std::nullopt;
        if (pos < text.size()) {
            if (!Expect(text, pos, ' ') || !ReadInt(text, pos, 1, 2, hour) || !Expect(text, pos, ':') ||
                !ReadInt(text, pos, 2, 2, minute))
                return std::nullopt;
            if (pos < text.size() && (!Expect(text, pos, ':') || !ReadInt(text, pos, 2, 2, second)))
                return std::nullopt;
        }
    }
    // Leftover text fails the whole parse. The fields must be checked here because the constructor
    // would silently turn 02/30/2024 into the zero date.
    if (pos != text.size() || !IsValid(year, month, day, hour, minute, second, ms)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, ms);
}

void JsonRead(const Engine::Json::Value& j, DateTime& out) {
    if (!j.is_string()) throw Engine::Json::Error("expected a date-time text");
    const std::string& text = j.get_ref<const std::string&>();
    std::optional<DateTime> value = DateTime::ParseInvariant(text);
    if (!value) throw Engine::Json::Error("not a date-time: \"" + text + "\"");
    // Reached only after a successful parse, so out keeps its old value when this function throws.
    out = *value;
}

Engine::Json::Value JsonWrite(const DateTime& value) {
    return value.ToInvariantString();
}
