#pragma once

namespace Brenlow::Game {

// A porter vehicle's facing; each direction's clips carry its letter: A, B, C, D.
enum class CarDirection { Bottom = 0, Left = 1, Top = 2, Right = 3 };

// What a porter vehicle does: standing, driving, or one of the six moods of a bubble event.
enum class CarDoType {
    Idle = 0,
    Running = 1,
    Sleep = 2,
    daydream = 3,
    rest = 4,
    stuck = 5,
    thirsty = 6,
    whistle = 7
};

}  // namespace Brenlow::Game
