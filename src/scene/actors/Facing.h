#pragma once

#include "engine/math/Vector3.h"

namespace Brenlow::Game {

// Which way a walking figure faces from cur towards dst: -1 left (and straight up the screen), +1 right
// (and straight down), 0 for the same point (the facing stays).
inline int FacingSign(Engine::Vector3 cur, Engine::Vector3 dst) {
    if (dst.x < cur.x || (dst.x == cur.x && dst.y > cur.y)) return -1;
    if (dst.x > cur.x || (dst.x == cur.x && dst.y < cur.y)) return 1;
    return 0;
}

}  // namespace Brenlow::Game
