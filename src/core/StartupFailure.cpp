#include "core/StartupFailure.h"

#include "core/Debuger.h"
#include "engine/core/Runtime.h"

void StartupFailure::Report(const std::string& what) {
    failed_ = true;
    Debuger::LogError("start-up failed: " + what);
    if (handler_) handler_(what);
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { StartupFailure::Reset(); });
}  // namespace
