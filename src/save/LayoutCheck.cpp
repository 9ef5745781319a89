/*
 * Checks a level's layout in two passes and collects readable problems instead of stopping at the
 * first. The first pass indexes the areas by id and notes which regions have listed areas. The
 * second applies the rules of each area type against that index, so an area may refer to one that
 * comes later in the layout. Problems with ids therefore come before all the others in the result.
 */
#include "save/LayoutCheck.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "config/ConfigManager.h"

namespace Brenlow::UI {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Areas whose region lists them in the region table (porter routes and desks are not listed).
bool ListedByRegion(AreaType type) {
    switch (type) {
        case AreaType::Forest:
        case AreaType::Harvest:
        case AreaType::Planter:
        case AreaType::Storage:
        case AreaType::Cutting:
        case AreaType::Peeling:
        case AreaType::MineralCave:
        case AreaType::Train:
            return true;
        default:
            return false;
    }
}

// Picks the porter table by the route's type and the row by its level. With configuration, a
// missing row or a quantity of 0 means no porters; without it, each of the three known types
// counts as having some. Other types never do.
bool RouteGetsPorters(const AreaInfo& route, const ConfigManager* config) {
    const PorterConfig* row = nullptr;
    switch (route.porterType) {
        case UIPorterType::LogTruck:
            row = config ? config->GetLogTruckConfig(route.level) : nullptr;
            break;
        case UIPorterType::Forklift:
            row = config ? config->GetForkliftConfig(route.level) : nullptr;
            break;
        case UIPorterType::Stevedore:
            row = config ? config->GetCarrierConfig(route.level) : nullptr;
            break;
        default:
            return false;
    }
    return !config || (row && row->quantity > 0);
}

}  // namespace

std::vector<LayoutProblem> LayoutCheck::Run(const std::vector<AreaInfo>& areas, const ConfigManager* config) {
    std::vector<LayoutProblem> problems;
    // Names an area in a report. The index is counted from 1 for the reader, so an area without id
    // at index 2 becomes "#3 (no id)".
    auto name = [](const AreaInfo& a, size_t i) {
        return a.areaID.empty() ? "#" + std::to_string(i + 1) + " (no id)" : Quoted(a.areaID);
    };

    // The pointers lead into areas, which must stay unchanged while the check runs.
    std::unordered_map<std::string, const AreaInfo*> byID;
    std::unordered_set<int> listedRegions;
    for (size_t i = 0; i < areas.size(); ++i) {
        const AreaInfo& a = areas[i];
        if (a.areaID.empty()) {
            problems.push_back({name(a, i), "an area needs an id"});
            // An area without id enters neither index, so it does not make its region count as
            // listed. The second pass still checks its other rules.
            continue;
        }
        // emplace keeps the first area under a repeated id, so later pile lookups judge the type
        // of that one. The repeated area still counts for its region below.
        if (!byID.emplace(a.areaID, &a).second)
            problems.push_back({name(a, i), "its id is used by an earlier area"});
        if (ListedByRegion(a.type)) listedRegions.insert(static_cast<int>(a.region));
    }

    auto isStorage = [&](const std::string& id) {
        auto it = byID.find(id);
        return it != byID.end() && it->second->type == AreaType::Storage;
    };
    // Pile id -> the machine that uses it first.
    std::unordered_map<std::string, std::string> pileOwner;
    // Reports at most one problem per call and claims the pile only when it is a storage area.
    auto ownPile = [&](const AreaInfo& machine, size_t i, const std::string& pile, const char* what) {
        if (pile.empty()) {
            problems.push_back({name(machine, i), std::string("a machine needs its own ") + what + " pile"});
            return;
        }
        if (!isStorage(pile)) {
            problems.push_back({name(machine, i), std::string("its ") + what + " pile " + Quoted(pile) +
                                                      " is not a storage area of the layout"});
            return;
        }
        // The first claim stays. A machine "M" naming "S" as both input and output claims it with
        // the first call, and the second reports that it is already a pile of "M".
        auto [owner, fresh] = pileOwner.emplace(pile, machine.areaID);
        if (!fresh) {
            problems.push_back({name(machine, i), std::string("its ") + what + " pile " + Quoted(pile) +
                                                      " is already a pile of " + Quoted(owner->second) +
                                                      "; a machine needs piles of its own"});
        }
    };

    // The forest window and the lumberjacks' new members read the layout's first lumberjack hut.
    const bool hasHut = std::any_of(areas.begin(), areas.end(),
                                    [](const AreaInfo& a) { return a.type == AreaType::Harvest; });
    // The missing hut is a fault of the whole layout, so it is reported once, at the first forest.
    bool hutReported = false;
    for (size_t i = 0; i < areas.size(); ++i) {
        const AreaInfo& a = areas[i];
        switch (a.type) {
            case AreaType::Forest:
                if (!hasHut && !hutReported) {
                    hutReported = true;
                    problems.push_back({name(a, i), "a forest needs a lumberjack hut in the layout"});
                }
                if (a.trees.empty())
                    problems.push_back({name(a, i), "a forest needs at least one tree spot"});
                // A forest's pile must be a storage area but is not entered in pileOwner, so
                // sharing it with a machine or another forest is not reported.
                if (a.proStorageID.empty())
                    problems.push_back({name(a, i), "a forest needs its log pile"});
                else if (!isStorage(a.proStorageID))
                    problems.push_back({name(a, i), "its log pile " + Quoted(a.proStorageID) +
                                                        " is not a storage area of the layout"});
                break;
            case AreaType::Peeling:
            case AreaType::Cutting:
                ownPile(a, i, a.resStorageID, "input");
                ownPile(a, i, a.proStorageID, "output");
                break;
            case AreaType::Porter:
                // A route without porters may point at empty regions.
                if (!RouteGetsPorters(a, config)) break;
                if (!listedRegions.contains(static_cast<int>(a.startRegion)))
                    problems.push_back({name(a, i), "no area of the layout lies in its start region " +
                                                        std::to_string(static_cast<int>(a.startRegion))});
                if (!listedRegions.contains(static_cast<int>(a.endRegion)))
                    problems.push_back({name(a, i), "no area of the layout lies in its end region " +
                                                        std::to_string(static_cast<int>(a.endRegion))});
                break;
            case AreaType::MineralCave:
                if (config) {
                    bool found = false;
                    // The cave's row is found by the area's numeric id, not by its areaID text.
                    for (const MineralCaveConfig& row : config->MineralCaves_Configs)
                        found = found || row.id == a.id;
                    if (!found)
                        problems.push_back({name(a, i), "no cave row has its id " + std::to_string(a.id)});
                }
                break;
            default:
                break;
        }
    }
    return problems;
}

}  // namespace Brenlow::UI
