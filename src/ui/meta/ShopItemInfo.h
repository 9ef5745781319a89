#pragma once

namespace Brenlow::UI {

// One item of the shop. Only the diamond count is used outside the shop so far.
struct ShopItemInfo {
    int count = 0;  // diamonds the item gives
};

}  // namespace Brenlow::UI
