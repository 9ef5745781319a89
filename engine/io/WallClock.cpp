/*
 * Gives calendar time as Unix milliseconds, from the system clock or from a process-wide fixed
 * value, and converts it to and from local calendar fields. The stopwatch reads the steady clock
 * instead, so neither a fixed time nor a change of the system clock alters what it measures.
 */
#include "engine/io/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Engine {

namespace {

std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedMs{0};

// Rounds toward minus infinity, where plain division rounds toward zero. Stamps before 1970 need
// it: -1 ms over 1000 gives second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t SteadyNowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t WallClock::UtcNowMs() {
    if (g_fixed.load(std::memory_order_relaxed)) return g_fixedMs.load(std::memory_order_relaxed);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::UtcNowSeconds() {
    return FloorDiv(UtcNowMs(), 1000);
}

LocalDateTime WallClock::ToLocal(int64_t unixMs) {
    const int64_t seconds = FloorDiv(unixMs, 1000);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    LocalDateTime out;
    // A stamp the C library cannot convert comes back as the default fields, 1970-01-01 00:00:00.
    if (!localtime_r(&t, &tm)) return out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    // Stays in 0 to 999 because the seconds were floored: for -1 ms it is -1 + 1000 = 999.
    out.millisecond = static_cast<int>(unixMs - seconds * 1000);
    out.dayOfWeek = tm.tm_wday;
    return out;
}

int64_t WallClock::FromLocal(const LocalDateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;  // let the zone rules decide
    // mktime normalises fields out of range, so January 32 counts as February 1. dayOfWeek is not
    // read.
    const std::time_t t = std::mktime(&tm);
    return static_cast<int64_t>(t) * 1000 + local.millisecond;
}

void WallClock::UseFixed(int64_t unixMs) {
    g_fixedMs.store(unixMs, std::memory_order_relaxed);
    g_fixed.store(true, std::memory_order_relaxed);
}

void WallClock::Advance(int64_t ms) {
    // Has no effect while the system clock is in use.
    if (g_fixed.load(std::memory_order_relaxed)) g_fixedMs.fetch_add(ms, std::memory_order_relaxed);
}

void WallClock::UseSystem() {
    g_fixed.store(false, std::memory_order_relaxed);
}

bool WallClock::IsFixed() {
    return g_fixed.load(std::memory_order_relaxed);
}

void Stopwatch::Start() {
    // A second Start keeps the first start time, so the running stretch is not lost.
    if (running_) return;
    startNs_ = SteadyNowNs();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulatedNs_ += SteadyNowNs() - startNs_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    accumulatedNs_ = 0;
}

void Stopwatch::Restart() {
    accumulatedNs_ = 0;
    startNs_ = SteadyNowNs();
    running_ = true;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // Adds the stretch still running to the finished ones, so reading does not stop the watch.
    const int64_t ns = accumulatedNs_ + (running_ ? SteadyNowNs() - startNs_ : 0);
    return ns / 1'000'000;
}

double Stopwatch::ElapsedSeconds() const {
    const int64_t ns = accumulatedNs_ + (running_ ? SteadyNowNs() - startNs_ : 0);
    return static_cast<double>(ns) * 1e-9;
}

}  // namespace Engine
