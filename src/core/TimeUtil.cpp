#include "core/TimeUtil.h"

#include "engine/io/WallClock.h"

namespace Quorvel::Util {

int64_t TimeUtil::GetCurTimeM() {
    return Engine::WallClock::UtcNowMs();
}

DateTime TimeUtil::GetDateTime(int64_t ms) {
    const Engine::LocalDateTime e = Engine::WallClock::ToLocal(0);
    return DateTime(e.year, e.month, e.day, e.hour, e.minute, e.second).AddMilliseconds(ms);
}

Engine::Routine TimeUtil::WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) {
    co_await Engine::WaitForSeconds{sec};
    if (callback) callback();
}

}  // namespace Quorvel::Util
