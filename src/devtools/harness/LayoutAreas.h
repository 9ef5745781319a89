#pragma once

#include "save/UIContextData.h"

namespace Brenlow::UI {

// The area records the harness layout and the test layouts are made of.
struct LayoutAreas {
    using Region = UIRegionType;

    // An area with its kind, level and regions; no storages named.
    static AreaInfo Area(const char* id, AreaType type, int level, Region region,
                         Region startRegion = Region::None, Region endRegion = Region::None);
    // A storage of one prop.
    static AreaInfo Pile(const char* id, int level, Region region, int propID);
    // A locked mineral cave of config row `caveID` that sends its carts to the train.
    static AreaInfo Cave(const char* id, int caveID);
    static AreaInfo Train(const char* id);
};

}  // namespace Brenlow::UI
