#pragma once

#include <string>

namespace Brenlow::UI {

// Kind of an area of the map. The values are stored in the save files.
enum class AreaType {
    Invaild = 0,
    Harvest = 1,  // lumberjack hut
    Planter = 2,  // planter hut
    Forest = 3,
    Peeling = 4,  // peeling machine
    Machine = 5,
    Reception = 6,
    Marketint = 7,
    Porter = 8,   // porter route
    Cutting = 9,  // cutting machine
    Storage = 10,
    Manager = 11,
    MineralCave = 12,
    Train = 13,
};

// The value's name; the per-kind id counters are kept under it.
inline std::string ToString(AreaType type) {
    switch (type) {
        case AreaType::Invaild:
            return "Invaild";
        case AreaType::Harvest:
            return "Harvest";
        case AreaType::Planter:
            return "Planter";
        case AreaType::Forest:
            return "Forest";
        case AreaType::Peeling:
            return "Peeling";
        case AreaType::Machine:
            return "Machine";
        case AreaType::Reception:
            return "Reception";
        case AreaType::Marketint:
            return "Marketint";
        case AreaType::Porter:
            return "Porter";
        case AreaType::Cutting:
            return "Cutting";
        case AreaType::Storage:
            return "Storage";
        case AreaType::Manager:
            return "Manager";
        case AreaType::MineralCave:
            return "MineralCave";
        case AreaType::Train:
            return "Train";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Brenlow::UI
