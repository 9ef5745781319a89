#pragma once

#include "save/AreaType.h"
#include "save/NullableString.h"

namespace Brenlow::UI {

// The saved entry of one area in the area file.
struct BaseAreaInfo {
    NullableString areaID;
    AreaType type = AreaType::Invaild;

    template <class V>
    void JsonFields(V& v) {
        v("areaID", areaID);
        v("type", type);
    }
};

}  // namespace Brenlow::UI
