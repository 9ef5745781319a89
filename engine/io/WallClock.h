#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

// Calendar time. Tests replace the source with a fixed, steppable clock.
class WallClock {
public:
    static int64_t UtcNowMs();
    static int64_t UtcNowSeconds();
    // Local calendar fields of a Unix-millisecond stamp, in the process time zone.
    static LocalDateTime ToLocal(int64_t unixMs);
    static int64_t FromLocal(const LocalDateTime& local);  // Unix ms

    // A fixed clock for tests: the time stays at unixMs until set or advanced.
    static void UseFixed(int64_t unixMs);
    static void Advance(int64_t ms);
    static void UseSystem();
    static bool IsFixed();
};

// Measures elapsed real time.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;

private:
    bool running_ = false;
    int64_t startNs_ = 0;
    int64_t accumulatedNs_ = 0;
};

}  // namespace Engine
