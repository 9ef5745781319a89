#pragma once

#include "save/BaseDetailInfo.h"
#include "save/SaveList.h"
#include "save/Stevedore.h"
#include "save/UIPorterType.h"

namespace Brenlow::UI {

// A porter route.
struct PorterDetailInfo : BaseDetailInfo {
    UIPorterType type = UIPorterType::None;
    SaveList<Stevedore> stevedores;  // one per porter or vehicle
    int max = 0;                     // the route's own stock limit (track routes)
    int num = 0;                     // the route's own stock (track routes)
    double speedRatio = 0.0;         // speed factor of the route's level
    SaveList<NullableString> startStorageList =
        SaveList<NullableString>::Empty();  // source piles since the last reset
    SaveList<NullableString> endStorageList =
        SaveList<NullableString>::Empty();  // target piles since the last reset
    int id = 0;                             // route id from the layout

    PorterDetailInfo() = default;
    PorterDetailInfo(NullableString areaID_, int level_, UIRegionType region_, UIRegionType startRegion_,
                     UIRegionType endRegion_, UIPorterType type_, int max_, SaveList<Stevedore> stevedores_)
        : BaseDetailInfo(std::move(areaID_), level_, region_, startRegion_, endRegion_),
          type(type_),
          stevedores(std::move(stevedores_)),
          max(max_) {}

    template <class V>
    void JsonFields(V& v) {
        v("type", type);
        v("stevedores", stevedores);
        v("max", max);
        v("num", num);
        v("speedRatio", speedRatio);
        v("startStorageList", startStorageList);
        v("endStorageList", endStorageList);
        v("id", id);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
