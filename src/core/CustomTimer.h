#pragma once

#include <string>

#include "engine/io/WallClock.h"

// Measures a block of work and logs the time it took, in all and per test:
//   { CustomTimer t("ConfigManager.Initialize", 1); ...work... }   // logged when t ends
class CustomTimer {
public:
    CustomTimer(std::string timerName, int numTests);
    ~CustomTimer() { Dispose(); }
    CustomTimer(const CustomTimer&) = delete;
    CustomTimer& operator=(const CustomTimer&) = delete;

    // Stops the watch and writes the result to the log; later calls do nothing.
    void Dispose();

    // The line Dispose writes for a measured time.
    static std::string Report(const std::string& name, double milliseconds, int numTests);

private:
    std::string _timerName;
    int _numTests = 1;
    Engine::Stopwatch _watch;
    bool disposed_ = false;
};
