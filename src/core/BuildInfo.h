#pragma once

#include <string>

// What the start-up learnt of this build and device: the resource version in force and whether the
// device runs a low OS version (the build configuration sets both).
struct BuildInfo {
    static inline std::string _curVantorResVersionName = "0.1.0";
    static inline bool m_IsLowOs = false;

    static bool IsLowOS() { return m_IsLowOs; }
    static const std::string& GetVantorResVersionName() { return _curVantorResVersionName; }
};
