/*
 * Saved record of a storage pile, adding its goods to the area fields of BaseDetailInfo.
 */
#pragma once

#include "save/BaseDetailInfo.h"
#include "save/SaveList.h"
#include "save/StorageProp.h"

namespace Brenlow::UI {

// A storage pile.
struct StorageDetailInfo : BaseDetailInfo {
    SaveList<StorageProp> props;  // the goods kept here, in practice one entry

    // Leaves props absent, which is saved as null, until an entry is added or the list is cleared.
    StorageDetailInfo() = default;
    StorageDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                      UIRegionType endRegion_, SaveList<StorageProp> props_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          props(std::move(props_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("props", props);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
