#pragma once

#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One outcome of a gacha box, first stage (asset "GachaStep1").
struct ManagerGachaGroupConfig {
    int id = 0;
    int gachaId = 0;
    std::vector<int> gachaGroups;
    int weight = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("gachaId", gachaId, Rule::AtLeast(1));
        v("gachaGroups", gachaGroups, Rule::NotEmpty("draws no group"));
        v("weight", weight, Rule::AtLeast(0));
    }
};

}  // namespace Brenlow::UI
