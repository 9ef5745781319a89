/*
 * Joins a flag and its arguments into one line and passes it to the engine log while _isDebug is
 * on.
 */
#include "core/LogUtil.h"

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

std::string LogUtil::Line(std::string_view flag, std::initializer_list<FormatArg> arg) {
    std::string out = "-------";
    out += flag;
    out += " :  ";
    for (const FormatArg& a : arg) {
        a.Append(out, {});
        out += " , ";
    }
    // Without arguments, four blanks follow the colon: two from above, two from here.
    out += "  ";
    return out;
}

void LogUtil::LogInfo(std::string_view flag, std::initializer_list<FormatArg> arg) {
    if (!_isDebug) return;
    Engine::Log::Info(Line(flag, arg));
}

void LogUtil::LogError(std::string_view flag, std::initializer_list<FormatArg> arg) {
    // Errors are dropped too while the flag is off.
    if (!_isDebug) return;
    Engine::Log::Error(Line(flag, arg));
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { LogUtil::_isDebug = true; });
}  // namespace
