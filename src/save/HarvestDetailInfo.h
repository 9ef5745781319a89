/*
 * Keeps the saved state of one lumberjack hut: its workers and their tool, added to the area data
 * in BaseDetailInfo.
 */
#pragma once

#include "save/BaseDetailInfo.h"
#include "save/SaveList.h"
#include "save/Worker.h"

namespace Brenlow::UI {

// A lumberjack hut.
struct HarvestDetailInfo : BaseDetailInfo {
    SaveList<Worker> workers;
    int toolID = 0;  // tool of the hut's workers

    HarvestDetailInfo() = default;
    // Takes no tool, so toolID stays 0 until it is set on the built record.
    HarvestDetailInfo(NullableString areaID_, int level_, SaveList<Worker> workers_, UIRegionType region_,
                      UIRegionType startRegion_, UIRegionType endRegion_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          workers(std::move(workers_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("workers", workers);
        v("toolID", toolID);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
