#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// The reward art of the reward popup; More shows a grid of several rewards instead.
enum class ReceiveType {
    Cash_lv1 = 0,
    Cash_lv2 = 1,
    Cash_lv3 = 2,
    Diamond_lv1 = 3,
    Diamond_lv2 = 4,
    Diamond_lv3 = 5,
    Diamond_lv4 = 6,
    Diamond_lv5 = 7,
    Diamond_lv6 = 8,
    More = 9,
};

// One reward of a grid.
struct ReceiveInfo {
    enum class InfoType { Cash = 0, Diamond = 1, ManagerCoin = 2 };
    InfoType infoType = InfoType::Cash;
    BigNum number;
};

// Open arguments of the reward popup.
class ReceiveWindowContextData : public BaseWindowContextData {
public:
    ReceiveType receiveType = ReceiveType::Cash_lv1;
    std::string content;  // the amount under the art ("+ 1.5K")
    std::vector<ReceiveInfo> receiveInfos;
    std::function<void()> closeAction;  // after the popup has closed
};

}  // namespace Brenlow::UI
