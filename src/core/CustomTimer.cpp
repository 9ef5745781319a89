/*
 * Times a stretch of work from construction to Dispose, which the destructor also calls, and logs
 * the total and the average per test.
 */
#include "core/CustomTimer.h"

#include "core/StringFormat.h"
#include "engine/io/Log.h"

CustomTimer::CustomTimer(std::string timerName, int numTests)
    : _timerName(std::move(timerName)), _numTests(numTests < 1 ? 1 : numTests) {
    _watch.Start();
}

void CustomTimer::Dispose() {
    // The destructor comes through here again after an explicit Dispose; the flag keeps the line
    // from being logged twice.
    if (disposed_) return;
    disposed_ = true;
    _watch.Stop();
    Engine::Log::Info(Report(_timerName, _watch.ElapsedSeconds() * 1000.0, _numTests));
}

std::string CustomTimer::Report(const std::string& name, double milliseconds, int numTests) {
    if (numTests < 1) numTests = 1;
    return StringFormat::Format(
        "{0} finished:{1:0.00} milliseconds total,{2:0.000000} milliseconds per-testfor {3} tests", name,
        milliseconds, milliseconds / numTests, numTests);
}
