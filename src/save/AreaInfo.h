#pragma once

#include <string>

#include "save/AreaType.h"
#include "save/NullableString.h"
#include "save/SaveInfo.h"
#include "save/SaveList.h"
#include "save/Tree.h"
#include "save/UIPorterType.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

// One area of the current level's layout, as the map presenter builds it. The save system makes the
// saved records from it; it is never written to a file itself.
struct AreaInfo : SaveInfo {
    NullableString areaID;  // unique within the layout
    AreaType type = AreaType::Invaild;
    int level = 0;  // initial level in this layout; 0 = not yet built or unlocked
    UIRegionType region = UIRegionType::None;
    UIRegionType startRegion = UIRegionType::None;  // porter route: where its porters load
    UIRegionType endRegion = UIRegionType::None;    // porter route: where they unload
    NullableString resStorageID = "";               // machine: its input pile
    NullableString proStorageID = "";               // machine or forest: its output pile
    int id = 0;  // configuration id by kind (tree kind, machine kind, prop kept, route id, cave id)
    int skinID = 0;
    UIPorterType porterType = UIPorterType::None;
    SaveList<Tree> trees;  // forest: its tree spots with `key` and `type` set
    int sortID = 0;

    std::string ToString() const override { return "AreaInfo"; }

    template <class V>
    void JsonFields(V& v) {
        v("areaID", areaID);
        v("type", type);
        v("level", level);
        v("region", region);
        v("startRegion", startRegion);
        v("endRegion", endRegion);
        v("resStorageID", resStorageID);
        v("proStorageID", proStorageID);
        v("id", id);
        v("skinID", skinID);
        v("porterType", porterType);
        v("trees", trees);
        v("sortID", sortID);
        SaveInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
