#pragma once

#include <cstdint>

#include "save/BaseDetailInfo.h"

namespace Brenlow::UI {

// A machine slot. The save system keeps its kind; no rule of the game fills it yet.
struct MachineDetailInfo : BaseDetailInfo {
    int id = 0;
    NullableString orderID;
    int productID = 0;
    int64_t completeTime = 0;

    MachineDetailInfo() = default;
    MachineDetailInfo(NullableString areaID_, int level_, int id_)
        : BaseDetailInfo(std::move(areaID_), level_, UIRegionType::None, UIRegionType::None,
                         UIRegionType::None),
          id(id_) {
        state = UIBuildingState::Locked;
    }

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("orderID", orderID);
        v("productID", productID);
        v("completeTime", completeTime);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
