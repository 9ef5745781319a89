/*
 * Saved record of a cutting machine, adding its kind, piles, operator and speed to the common area
 * fields.
 */
#pragma once

#include <optional>

#include "save/BaseDetailInfo.h"
#include "save/Operator.h"

namespace Brenlow::UI {

// A cutting machine.
struct CuttingDetailInfo : BaseDetailInfo {
    int ID = 0;                   // machine kind (cutting configuration id)
    NullableString proStorageID;  // output pile
    NullableString resStorageID;  // input pile
    std::optional<Operator> mOperator;
    double speedRatio = 0.0;

    CuttingDetailInfo() = default;
    // Leaves both pile ids and speedRatio at their defaults; whoever builds the record assigns
    // them afterwards.
    CuttingDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                      UIRegionType endRegion_, int ID_, std::optional<Operator> mOperator_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          ID(ID_),
          mOperator(std::move(mOperator_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("ID", ID);
        v("proStorageID", proStorageID);
        v("resStorageID", resStorageID);
        v("mOperator", mOperator);
        v("speedRatio", speedRatio);
        // The common fields, areaID among them, are visited after the machine's own; without this
        // call the visitor would not see them.
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
