#pragma once

namespace Brenlow::UI {

// The kind of a shop good.
enum class GoodsType { Cash = 0, Diamond = 1, Fragment = 2, Market = 3, OfflineManager = 4 };

}  // namespace Brenlow::UI
