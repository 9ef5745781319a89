#pragma once

// The rules a level's layout keeps so that its saves can be built from it, checked when a layout arrives:
//
//   std::vector<LayoutProblem> problems = LayoutCheck::Run(context.areaInfos, ConfigManager::I());
//   for (const LayoutProblem& p : problems) Engine::Log::Error(p.ToString());
//
// - area ids are present and unique;
// - a forest has at least one tree spot and its log pile (`proStorageID` naming a storage area), and a
//   layout with forests has a lumberjack hut;
// - a peeling or cutting machine has its own input and output piles (`resStorageID`, `proStorageID`, two
//   different storage areas that no other machine uses);
// - a porter route that gets porters (a carrier, forklift or log-truck row with a quantity) has areas
//   listed under its start region and under its end region;
// - a cave area has its cave row.

#include <string>
#include <vector>

#include "save/AreaInfo.h"

namespace Brenlow::UI {

class ConfigManager;

// One broken rule: the area (or its place in the layout when it has no id) and the rule.
struct LayoutProblem {
    std::string areaID;
    std::string rule;

    std::string ToString() const { return "Layout area " + areaID + ": " + rule; }
};

struct LayoutCheck {
    // Every broken rule, in layout order; empty for a sound layout. Without configuration the porter rule
    // counts every carrier, forklift and log-truck route, and the cave rule is not checked.
    static std::vector<LayoutProblem> Run(const std::vector<AreaInfo>& areas, const ConfigManager* config);
};

}  // namespace Brenlow::UI
