#pragma once

#include "save/UIContextData.h"

namespace TestSupport {

// The area records the test layouts are made of.
struct LayoutAreas {
    using Region = Brenlow::UI::UIRegionType;

    // An area with its kind, level and regions; no storages named.
    static Brenlow::UI::AreaInfo Area(const char* id, Brenlow::UI::AreaType type, int level, Region region,
                                      Region startRegion = Region::None, Region endRegion = Region::None);
    // A storage of one prop.
    static Brenlow::UI::AreaInfo Pile(const char* id, int level, Region region, int propID);
    // A locked mineral cave of config row `caveID` that sends its carts to the train.
    static Brenlow::UI::AreaInfo Cave(const char* id, int caveID);
    static Brenlow::UI::AreaInfo Train(const char* id);
};

}  // namespace TestSupport
