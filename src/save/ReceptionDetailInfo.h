/*
 * Keeps the saved record of the reception desk, which adds no field to the base record and passes
 * None for its three regions.
 */
#pragma once

#include "save/BaseDetailInfo.h"

namespace Brenlow::UI {

// The reception desk.
struct ReceptionDetailInfo : BaseDetailInfo {
    ReceptionDetailInfo() = default;
    ReceptionDetailInfo(NullableString areaID_, int level_)
        : BaseDetailInfo(std::move(areaID_), level_, UIRegionType::None, UIRegionType::None,
                         UIRegionType::None) {}

    template <class V>
    void JsonFields(V& v) {
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
