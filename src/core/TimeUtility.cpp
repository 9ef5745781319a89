#include "core/TimeUtility.h"

#include <charconv>

#include "core/TimeUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"

namespace Brenlow::UI {

int64_t TimeUtility::GetCurrentTimestamp() { return Engine::WallClock::UtcNowSeconds(); }

int64_t TimeUtility::GetCurTimeM() { return Engine::WallClock::UtcNowMs(); }

void TimeUtility::SaveTimestamp(const std::string& tag, int64_t seconds) {
    Engine::PlayerPrefs::SetString(tag, std::to_string(seconds));
}

void TimeUtility::SaveTimestamp(const std::string& tag) { SaveTimestamp(tag, GetCurrentTimestamp()); }

int64_t TimeUtility::LoadTimestamp(const std::string& tag) {
    if (!Engine::PlayerPrefs::HasKey(tag)) return 0;
    std::string text = Engine::PlayerPrefs::GetString(tag);
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t value = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return value;
}

Engine::Routine TimeUtility::WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) {
    return Quorvel::Util::TimeUtil::WaitCallback(sec, std::move(callback));
}

}  // namespace Brenlow::UI
