/*
 * Keeps the saved state of one forest on top of the area data in BaseDetailInfo: its tree kind,
 * its trees and the id of the storage area that takes its logs.
 */
#pragma once

#include "save/BaseDetailInfo.h"
#include "save/SaveList.h"
#include "save/Tree.h"

namespace Brenlow::UI {

// A forest.
struct ForestDetailInfo : BaseDetailInfo {
    int ID = 0;  // tree kind (tree configuration id)
    SaveList<Tree> trees;
    NullableString productStorageID;  // the forest's log pile

    ForestDetailInfo() = default;
    ForestDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                     UIRegionType endRegion_, SaveList<Tree> trees_, int ID_,
                     NullableString productStorageID_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          ID(ID_),
          trees(std::move(trees_)),
          productStorageID(std::move(productStorageID_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("ID", ID);
        v("trees", trees);
        v("productStorageID", productStorageID);
        // The forest's own fields are visited first, then the base's; without this call the shared
        // area data would be left out.
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
