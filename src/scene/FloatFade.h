#pragma once

#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::Game {

// The float of the floating tips: the graphic holds opaque for 0.6 s, then fades out over 0.6 s, while
// the object rises 3 units over 1.2 s (blended with any other move); `done` runs when the rise ends.
// The two tweens are handed back so the tip can stop them.
template <class Graphic>
void FloatAndFade(Graphic* graphic, Engine::Transform* t, Engine::Tween& fade, Engine::Tween& rise,
                  std::function<void()> done) {
    if (graphic) {
        Engine::Color opaque = graphic->color();
        opaque.a = 1.0f;
        Engine::Color clear = opaque;
        clear.a = 0.0f;
        fade = Engine::Tweens::ColorTo(graphic, opaque, 0.6f);
        fade.OnComplete([&fade, graphic, clear] { fade = Engine::Tweens::ColorTo(graphic, clear, 0.6f); });
    }
    rise = Engine::Tweens::BlendableLocalMoveBy(t, {0.0f, 3.0f, 0.0f}, 1.2f);
    rise.OnComplete(std::move(done));
}

}  // namespace Brenlow::Game
