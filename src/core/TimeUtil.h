#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/OnCallback.h"
#include "engine/core/Routine.h"

namespace Quorvel::Util {

// Clock readings of the framework.
struct TimeUtil {
    // 1970-01-01 00:00:00.
    static inline const DateTime m_DateTime{1970, 1, 1};

    // Milliseconds since 1970-01-01 00:00:00 UTC.
    static int64_t GetCurTimeM();
    // The local date-time of epoch milliseconds: the epoch in the device's zone (with the offset the zone
    // had then), plus the stamp. The offset is the same for every stamp.
    static DateTime GetDateTime(int64_t ms);

    // A routine that waits `sec` seconds of game time, then runs the callback (if any) and ends:
    //   component->StartRoutine(TimeUtil::WaitCallback(1.5f, [] { ... }));
    // It lives on the component that runs it: disabling or destroying that component drops the callback.
    static Engine::Routine WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback);
};

}  // namespace Quorvel::Util
