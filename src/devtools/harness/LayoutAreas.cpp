/*
 * Area fills a record's common fields and leaves the rest at AreaInfo's defaults; Pile, Cave and
 * Train call it first and then set the extra fields of their kind.
 */
#include "devtools/harness/LayoutAreas.h"

namespace Brenlow::UI {

AreaInfo LayoutAreas::Area(const char* id, AreaType type, int level, Region region, Region startRegion,
                           Region endRegion) {
    AreaInfo a;
    a.areaID = id;
    a.type = type;
    a.level = level;
    a.region = region;
    a.startRegion = startRegion;
    a.endRegion = endRegion;
    a.resStorageID = nullptr;
    a.proStorageID = nullptr;
    return a;
}

AreaInfo LayoutAreas::Pile(const char* id, int level, Region region, int propID) {
    AreaInfo a = Area(id, AreaType::Storage, level, region);
    a.id = propID;
    return a;
}

// Level 0 is what marks the cave as locked, where Train starts at 1; the end region is the one
// Train's record stands in.
AreaInfo LayoutAreas::Cave(const char* id, int caveID) {
    AreaInfo a = Area(id, AreaType::MineralCave, 0, Region::MineralCave, Region::None, Region::MineralTrain);
    a.id = caveID;
    a.sortID = 1;
    return a;
}

AreaInfo LayoutAreas::Train(const char* id) {
    AreaInfo a = Area(id, AreaType::Train, 1, Region::MineralTrain);
    a.sortID = 1;
    return a;
}

}  // namespace Brenlow::UI
