#pragma once

#include <vector>

namespace Brenlow::NativeBridge {

// The player's figures the analytics reports carry, read from the rules that own them. The rules set
// these sources as the program loads (they are plain functions, kept for the process); a report made
// without a source reads 0 or nothing.
struct ReportValues {
    static inline int (*progressionLevel)() = nullptr;
    static inline int (*totalGameTime)() = nullptr;  // seconds played
    // The managers' card counts, in the order of the manager table.
    static inline std::vector<int> (*managerCards)() = nullptr;

    static int ProgressionLevel() { return progressionLevel ? progressionLevel() : 0; }
    static int TotalGameTime() { return totalGameTime ? totalGameTime() : 0; }
    static std::vector<int> ManagerCards() { return managerCards ? managerCards() : std::vector<int>{}; }
};

}  // namespace Brenlow::NativeBridge
