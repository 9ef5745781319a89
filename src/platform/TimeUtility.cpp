/*
 * Reads the clocks and converts date-times to and from two stored forms: dash-separated text and a
 * 14-digit number. The Save and Load methods keep the dash text or plain Unix seconds in the
 * preference store under the caller's tag, so a tag must be loaded with the method matching the
 * one that saved it. Unreadable dates come back as DateTime::MinValue() and unreadable timestamps
 * as 0.
 */
#include "platform/TimeUtility.h"

#include <charconv>
#include <vector>

#include "core/Debuger.h"
#include "core/NumberText.h"
#include "core/StringFormat.h"
#include "core/TimeUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "platform/NativeBridgeManager.h"

namespace Brenlow::UI {

int64_t TimeUtility::GetCurrentTimestamp() {
    return Engine::WallClock::UtcNowSeconds();
}

int64_t TimeUtility::GetCurTimeM() {
    return Engine::WallClock::UtcNowMs();
}

DateTime TimeUtility::GetCurrentServerTime() {
    return Quorvel::Util::TimeUtil::GetDateTime(Brenlow::NativeBridge::NativeBridgeManager::GetServerTime());
}

std::string TimeUtility::DateTimeToString(const DateTime& t) {
    return StringFormat::Format("{0}-{1}-{2}-{3}-{4}-{5}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                                t.Second());
}

namespace {

// A part that is not a whole number reads as 0.
int PartNumber(std::string_view s) {
    int v = 0;
    return NumberText::ParseTrimmed(s, v) ? v : 0;
}

}  // namespace

DateTime TimeUtility::StringToDateTime(const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    for (;;) {
        size_t dash = rest.find('-');
        parts.push_back(rest.substr(0, dash));
        // Without a further dash, the substr above has already taken the whole remainder as the
        // last part.
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    if (parts.size() < 3) return DateTime::MinValue();
    int n[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) n[i] = PartNumber(parts[i]);
    // Four or five parts are accepted too, but then the time stays at midnight: "2024-3-7-14"
    // reads as 2024-3-7 00:00:00.
    if (parts.size() == 6)
        for (int i = 3; i < 6; ++i) n[i] = PartNumber(parts[i]);
    // PartNumber gives 0 for unreadable text, so this also catches a date part that is not a
    // number.
    if (n[0] == 0 || n[1] == 0 || n[2] == 0) return DateTime::MinValue();
    return DateTime(n[0], n[1], n[2], n[3], n[4], n[5]);
}

void TimeUtility::SaveDatetime(const std::string& tag, const DateTime& time) {
    Engine::PlayerPrefs::SetString(tag, DateTimeToString(time));
}

void TimeUtility::SaveDatetimeNow(const std::string& tag) {
    const Engine::LocalDateTime l = Engine::WallClock::ToLocal(Engine::WallClock::UtcNowMs());
    SaveDatetime(tag, DateTime(l.year, l.month, l.day, l.hour, l.minute, l.second, l.millisecond));
}

DateTime TimeUtility::LoadDatetime(const std::string& tag) {
    // An absent tag gives "", which splits into a single part and so reads as
    // DateTime::MinValue().
    return StringToDateTime(Engine::PlayerPrefs::GetString(tag, ""));
}

DateTime TimeUtility::TimestapToDateTime(int64_t seconds) {
    return Quorvel::Util::TimeUtil::GetDateTime(0).AddSeconds(seconds);
}

int64_t TimeUtility::DateTimeToLong(const DateTime& t) {
    // Hours 0 and 12 both become 12, and 14 becomes 2, so the number does not tell morning from
    // afternoon: 2024-3-7 14:05:09 gives 20240307020509.
    int hour12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    std::string text = StringFormat::Format("{0:0000}{1:00}{2:00}{3:00}{4:00}{5:00}", t.Year(), t.Month(),
                                            t.Day(), hour12, t.Minute(), t.Second());
    if (Debuger::EnableDebug()) Debuger::Log(text, 1);
    int64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

DateTime TimeUtility::LongToDateTime(int64_t number) {
    const std::string text = std::to_string(number);
    auto field = [&](size_t at, size_t len) { return PartNumber(std::string_view(text).substr(at, len)); };
    // A year below 1000 loses its leading zeros as a number, so its text is shorter than 14 and is
    // refused.
    if (text.size() == 14) {
        int year = field(0, 4), month = field(4, 2), day = field(6, 2), hour = field(8, 2);
        int minute = field(10, 2), second = field(12, 2);
        // The hour is checked apart because it runs 1 to 12 here; IsValid gets 0 in its place, and
        // 12 turns into 0 afterwards.
        if (hour >= 1 && hour <= 12 && DateTime::IsValid(year, month, day, 0, minute, second))
            return DateTime(year, month, day, hour % 12, minute, second);
    }
    Debuger::LogError("LongToDateTime: " + text + " is not a yyyyMMddhhmmss date-time");
    return DateTime::MinValue();
}

void TimeUtility::SaveTimestamp(const std::string& tag, int64_t seconds) {
    Engine::PlayerPrefs::SetString(tag, std::to_string(seconds));
}

void TimeUtility::SaveTimestamp(const std::string& tag) {
    SaveTimestamp(tag, GetCurrentTimestamp());
}

int64_t TimeUtility::LoadTimestamp(const std::string& tag) {
    if (!Engine::PlayerPrefs::HasKey(tag)) return 0;
    int64_t value = 0;
    return NumberText::ParseTrimmed(Engine::PlayerPrefs::GetString(tag), value, " \t") ? value : 0;
}

Engine::Routine TimeUtility::WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) {
    return Quorvel::Util::TimeUtil::WaitCallback(sec, std::move(callback));
}

}  // namespace Brenlow::UI
