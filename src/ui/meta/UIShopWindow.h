#pragma once

namespace Brenlow::UI {

// The shop window. So far only its grant of the offline manager, which the store's re-grant of purchases
// calls; the window itself comes with the shop.
class UIShopWindow {
public:
    // Grants the offline manager as bought and asks the scene to show it, unless it is owned already.
    static void OnOfflineManagerStateChange();
};

}  // namespace Brenlow::UI
