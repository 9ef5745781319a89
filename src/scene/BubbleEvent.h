#pragma once

namespace Brenlow::Game {

// The mood bubbles an actor can show while a bubble event runs; every actor family's action enum keeps
// these six in this order.
enum class BubbleEvent { Sleep = 0, daydream = 1, rest = 2, stuck = 3, thirsty = 4, whistle = 5 };

}  // namespace Brenlow::Game
