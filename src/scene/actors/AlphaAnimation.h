#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Brenlow::Game {

// Makes the sprite of its own object pulse while enabled: its alpha goes to 0.2 in 1 s and back to 1 in
// 1 s, without end.
class AlphaAnimation : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { CloseAnimation(); }
    // Stops the pulse and forgets it.
    void CloseAnimation();

    bool IsPulsing() const { return m_seq.IsActive(); }

private:
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    Engine::Sequence m_seq;
};

}  // namespace Brenlow::Game
