#pragma once

#include <vector>

namespace Brenlow::UI {

// One outcome of a gacha box, first stage (asset "GachaStep1").
struct ManagerGachaGroupConfig {
    int id = 0;
    int gachaId = 0;
    std::vector<int> gachaGroups;
    int weight = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("gachaId", gachaId);
        v("gachaGroups", gachaGroups);
        v("weight", weight);
    }
};

}  // namespace Brenlow::UI
