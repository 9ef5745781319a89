#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace TestSupport {

// The native calls journaled so far in the runtime's data folder, in order, without their times.
std::vector<Engine::Json::Value> JournalLines();

// How many times the Adjust event `token` was journaled so far.
int AdjustReports(const std::string& token);

}  // namespace TestSupport
