#pragma once

#include <cstdint>

#include "save/NullableString.h"
#include "save/UIBuildingState.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

// Base of every per-area saved record. Note the field order: `endRegion` comes before `startRegion` here.
struct BaseDetailInfo {
    NullableString areaID;  // the area's key, also the record's key in its set
    int level = 0;          // 0 = not built or not unlocked
    int sortID = 0;         // display order, from the layout
    UIRegionType region = UIRegionType::None;
    UIRegionType endRegion = UIRegionType::None;    // porter routes: unloading region
    UIRegionType startRegion = UIRegionType::None;  // porter routes: loading region
    UIBuildingState state = UIBuildingState::Unlock;
    int skinID = 0;
    int64_t buildOverTime = 0;          // Unix seconds at which a construction in progress ends
    int buildTotalTime = 0;             // length of that construction in seconds
    int managerCashAddition = 0;        // income bonus of the assigned manager, percent
    int managerSpeedAddition = 0;       // speed bonus of the assigned manager, percent
    NullableString managerOutfit = "";  // outfit the manager gives the area's workers; empty for none
    int managerCapacity = 0;            // extra load per porter
    int managerWorker = 0;              // extra workers

    BaseDetailInfo() = default;

    template <class V>
    void JsonFields(V& v) {
        v("areaID", areaID);
        v("level", level);
        v("sortID", sortID);
        v("region", region);
        v("endRegion", endRegion);
        v("startRegion", startRegion);
        v("state", state);
        v("skinID", skinID);
        v("buildOverTime", buildOverTime);
        v("buildTotalTime", buildTotalTime);
        v("managerCashAddition", managerCashAddition);
        v("managerSpeedAddition", managerSpeedAddition);
        v("managerOutfit", managerOutfit);
        v("managerCapacity", managerCapacity);
        v("managerWorker", managerWorker);
    }

protected:
    BaseDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                   UIRegionType endRegion_)
        : areaID(std::move(areaID_)),
          level(level_),
          region(region_),
          endRegion(endRegion_),
          startRegion(startRegion_) {}
};

}  // namespace Brenlow::UI
