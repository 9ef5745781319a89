/*
 * Builds an endless fade sequence at each enable on the sprite renderer found in Awake; the old
 * sequence is killed first, so two never drive the same alpha.
 */
#include "scene/actors/AlphaAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::Game {

void AlphaAnimation::Awake() {
    m_renderer = gameObject()->GetComponent<Engine::SpriteRenderer>();
}

void AlphaAnimation::OnEnable() {
    CloseAnimation();
    Engine::SpriteRenderer* r = m_renderer.Get();
    if (!r) return;
    m_seq = Engine::Tweens::NewSequence();
    m_seq.Append(Engine::Tweens::Fade(r, 0.2f, 1.0f))
        .Append(Engine::Tweens::Fade(r, 1.0f, 1.0f))
        .SetLoops(-1);
}

void AlphaAnimation::CloseAnimation() {
    m_seq.Kill();
    m_seq = Engine::Sequence();
}

}  // namespace Brenlow::Game
