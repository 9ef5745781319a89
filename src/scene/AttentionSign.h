#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Brenlow::Game {

// The rocking of a sign that asks for a tap: to -15 degrees and back, 0.3 s each way, without end.
struct AttentionSign {
    static constexpr float Angle = -15.0f;
    static constexpr float HalfSwing = 0.3f;

    // Starts the rocking on the sign's local z angle; the sequence dies with the sign.
    static Engine::Sequence Rock(Engine::Transform* sign);
};

}  // namespace Brenlow::Game
