#pragma once

namespace Brenlow::Game {

// The mineral a cave digs, a cart carries or a wagon holds.
enum class Mineral { Empty = 0, IronOre = 1, CopperMine = 2 };

}  // namespace Brenlow::Game
