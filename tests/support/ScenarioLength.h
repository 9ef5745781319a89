#pragma once

#include <cstdlib>
#include <string_view>

namespace TestSupport {

// Simulated minutes of a long real-game run: `full` with BRENLOW_FULL_SCENARIOS=1 in the environment,
// else the short form the test suite runs.
//
//   for (int m = 0; m < ScenarioMinutes(30, 4); ++m) ...
inline int ScenarioMinutes(int full, int brief) {
    const char* v = std::getenv("BRENLOW_FULL_SCENARIOS");
    return v && std::string_view(v) == "1" ? full : brief;
}

}  // namespace TestSupport
