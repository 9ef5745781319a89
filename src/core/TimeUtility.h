#pragma once

#include <cstdint>
#include <string>

#include "core/OnCallback.h"
#include "engine/core/Routine.h"

namespace Brenlow::UI {

// The game's clock readings and stored time forms: Unix seconds for countdowns and end times, epoch
// milliseconds for click throttles and the scene's countdowns.
struct TimeUtility {
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t GetCurrentTimestamp();
    // Milliseconds since the same instant.
    static int64_t GetCurTimeM();

    // Seconds as decimal text under a preference key.
    static void SaveTimestamp(const std::string& tag, int64_t seconds);
    static void SaveTimestamp(const std::string& tag);  // now
    // The number stored under tag; 0 when absent or not a number.
    static int64_t LoadTimestamp(const std::string& tag);

    // See Quorvel::Util::TimeUtil::WaitCallback.
    static Engine::Routine WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback);
};

}  // namespace Brenlow::UI
