/*
 * Keeps the saved record of one peeling machine, its two piles, speed and operator on top of the
 * base fields, and offers them to a visitor by name.
 */
#pragma once

#include <optional>

#include "save/BaseDetailInfo.h"
#include "save/Operator.h"

namespace Brenlow::UI {

// A peeling machine.
struct PeelingDetailInfo : BaseDetailInfo {
    NullableString resStorageID;  // input pile
    NullableString proStorageID;  // output pile
    double speedRatio = 0.0;      // speed factor of the machine's level
    std::optional<Operator> mOperator;

    PeelingDetailInfo() = default;
    // Leaves both pile ids and speedRatio at their defaults, so a caller that needs them sets them
    // afterwards.
    PeelingDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                      UIRegionType endRegion_, std::optional<Operator> mOperator_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          mOperator(std::move(mOperator_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("resStorageID", resStorageID);
        v("proStorageID", proStorageID);
        v("speedRatio", speedRatio);
        v("mOperator", mOperator);
        // The base fields come last, after this record's own.
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
