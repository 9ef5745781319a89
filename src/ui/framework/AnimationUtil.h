#pragma once

#include "core/OnCallback.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

// Small UI tweens.
struct AnimationUtil {
    static constexpr float CoinPopSeconds = 0.15f;

    // The coin pop: the target's running tweens stop where they stand, it grows to `dst` over 0.15 s,
    // maxCallback runs, it shrinks back to `src` over 0.15 s, then endCallback runs (either may be none).
    static void PlayCoinAnimation(Engine::Transform* target, float src, float dst,
                                  Quorvel::Delegate::OnCallback<> maxCallback,
                                  Quorvel::Delegate::OnCallback<> endCallback);

    // Flip-book over the target's children: child 0 shows at once, then every `sec` seconds the shown
    // child hides and the next one (back to the first after the last) shows, without end. A target with
    // no children gives no sequence.
    static Engine::Sequence PlayFrameAnimation(Engine::Transform* target, float sec);
};
