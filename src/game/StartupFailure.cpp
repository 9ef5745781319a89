/*
 * Marks start-up failed and logs before the optional handler runs.
 */
#include "game/StartupFailure.h"

#include "core/Debuger.h"

void StartupFailure::Report(const std::string& what) {
    failed_ = true;
    Debuger::LogError("start-up failed: " + what);
    if (handler_) handler_(what);
}
