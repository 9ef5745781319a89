#pragma once

namespace Brenlow::HomeUI {

// The two kinds of adornment tree on the map.
enum class AdornType { AdornTree = 0, NativeTree = 1 };

}  // namespace Brenlow::HomeUI
