#pragma once

#include <string>

namespace Brenlow::UI {

// The task progress the production floor reports: goods made and areas built.
struct ProductionTasks {
    // `count` items of `propID` were made (logs, peeled logs, planks, strips, and grown trees by tree kind).
    static void Make(int propID, int count);
    // The construction of an area ended.
    static void Build(const std::string& areaID);
};

}  // namespace Brenlow::UI
