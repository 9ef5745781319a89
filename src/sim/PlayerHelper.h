#pragma once

#include <cstdint>

namespace Brenlow::UI {

// Player progression. Only what the game manager calls so far; the simulation completes it.
struct PlayerHelper {
    static constexpr const char* ProgressionConfig_SaveKey = "ProgressionConfig_SaveKey";
    static constexpr const char* TotalGameTime_SaveKey = "TotalGameTime_SaveKey";

    static int GetProgressionLevel();
    // Seconds played in total.
    static int GetTotalGameTime();
    static void SetLastEnterGameTime(int64_t sec);
    static void SetLastQuitGameTime(int64_t sec);
    static int64_t GetLastEnterGameTime();
    static int64_t GetLastQuitGameTime();
    static void ClearAllData() {}
};

}  // namespace Brenlow::UI
