#pragma once

#include <vector>

#include "save/AreaInfo.h"

namespace Brenlow::UI {

// The start-up context of a map load: the level's layout of areas, in map order.
struct UIContextData {
    std::vector<AreaInfo> areaInfos;
};

}  // namespace Brenlow::UI
