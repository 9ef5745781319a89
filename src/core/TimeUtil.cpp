#include "core/TimeUtil.h"

#include "engine/io/WallClock.h"

namespace Quorvel::Util {

int64_t TimeUtil::GetCurTimeM() { return Engine::WallClock::UtcNowMs(); }

Engine::Routine TimeUtil::WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) {
    co_await Engine::WaitForSeconds{sec};
    if (callback) callback();
}

}  // namespace Quorvel::Util
