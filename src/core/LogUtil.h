#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/StringFormat.h"

// The framework's logger, and the holder of the debug flag that the whole game reads. The flag is on from
// start; on a phone the native bridge replaces it with the native layer's answer.
//
//   LogUtil::LogInfo("OnReceiveMessage", {onlyTag});
//   // -------OnReceiveMessage :  ad_reward_shop ,   (two blanks at the end)
struct LogUtil {
    static inline bool _isDebug = true;

    // Each argument is written with its text form, as a format item would write it.
    static void LogInfo(std::string_view flag, std::initializer_list<FormatArg> arg = {});
    static void LogError(std::string_view flag, std::initializer_list<FormatArg> arg = {});

    // "-------" + flag + " :  " + each argument + " , " + two blanks.
    static std::string Line(std::string_view flag, std::initializer_list<FormatArg> arg);
};
