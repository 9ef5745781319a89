/*
 * Builds the rocking from two equal turns, out and back, so a loop takes 0.6 s and ends at 0
 * degrees, where the next begins.
 */
#include "scene/AttentionSign.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::Game {

Engine::Sequence AttentionSign::Rock(Engine::Transform* sign) {
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(sign->gameObject());
    s.Append(Engine::Tweens::LocalRotateZ(sign, Angle, HalfSwing));
    s.Append(Engine::Tweens::LocalRotateZ(sign, 0.0f, HalfSwing));
    s.SetLoops(-1);
    return s;
}

}  // namespace Brenlow::Game
