#include "core/BuildInfo.h"

#include "engine/core/Runtime.h"

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    BuildInfo::_curVantorResVersionName = "0.1.0";
    BuildInfo::m_IsLowOs = false;
});
}  // namespace
