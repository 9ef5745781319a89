#pragma once

#include <vector>

#include "events/window/ManagerGachaItem.h"
#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Open arguments of the gacha window: every item in draw order, then one summary entry per item id in
// order of first appearance.
class ManagerGachaWindowContextData : public BaseWindowContextData {
public:
    int gachaID = 0;
    std::vector<ManagerGachaItem> showOne;
    std::vector<ManagerGachaItem> showAll;
};

}  // namespace Brenlow::UI
