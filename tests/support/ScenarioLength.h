#pragma once

#include <cstdlib>
#include <string_view>

namespace TestSupport {

// Simulated minutes of a long real-game run: `full` with BRENLOW_FULL_SCENARIOS=1 in the environment,
// else the short form the test suite runs.
//
//   for (int m = 0; m < ScenarioMinutes(30, 4); ++m) ...
//   if (!FullScenarios()) GTEST_SKIP() << "the long form runs with BRENLOW_FULL_SCENARIOS=1";
inline bool FullScenarios() {
    const char* v = std::getenv("BRENLOW_FULL_SCENARIOS");
    return v && std::string_view(v) == "1";
}
inline int ScenarioMinutes(int full, int brief) {
    return FullScenarios() ? full : brief;
}

}  // namespace TestSupport
