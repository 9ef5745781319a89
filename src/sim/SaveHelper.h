#pragma once

namespace Brenlow::UI {

// The speed-up and automatic-harvest timers, kept in the preference store so they survive a restart:
// the seconds of speed-up left, the end of the cool-down after a speed-up and the end of the automatic
// harvest (both Unix seconds as decimal text). The production engine takes a second off the speed-up
// for every plain second of play; the two ends are compared with the clock.
struct SaveHelper {
    static constexpr const char* Speed_Up_SaveKey = "Speed_Up_SaveKey";
    static constexpr const char* Speed_Up_Prepare_SaveKey = "Speed_Up_Prepare_SaveKey";
    static constexpr const char* Auto_Allocation_Harvest = "Auto_Allocation_Harvest";

    // Starts a speed-up of global value 2 seconds and tells the scene (ratio: global value 1).
    static void StartSpeedUp();
    // Takes `second` seconds off the speed-up (never below 0) and answers what is left; at 0 the speed-up
    // ends, the scene hears of it and the cool-down starts.
    static int MinusSpeedUpTime(int second);
    // With reset the cool-down is cleared; without, it ends global value 3 minutes from now.
    static void StartSpeedUpPrepare(bool reset);
    static bool IsSpeedUp();
    static int GetSpeedUpRemainingTime();
    static bool IsSpeedUpPrepare();
    static int GetSpeedUpPrepareRemainingTime();
    // Stores the moment of the call as the end of the automatic harvest.
    static void StartAutoHarvest();
    static bool IsAutoHarvest();
    static int GetAutoRemainingTime();
    static void TestGit() {}
};

}  // namespace Brenlow::UI
