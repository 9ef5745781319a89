/*
 * Shows a half fill at first, then loops a tween that drives the material's fill; without a
 * renderer or material no tween starts.
 */
#include "devtools/sandbox/Test_Sprite.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

void Test_Sprite::Awake() {
    Engine::SpriteRenderer* renderer = sprite.Get();
    if (!renderer || !renderer->material()) return;
    renderer->material()->SetFloat("_FillAmount", 0.5f);
    // The callback holds a Ref and looks it up at each step, so a renderer that is gone is
    // skipped.
    Engine::Ref<Engine::SpriteRenderer> target = renderer;
    fill = Engine::Tweens::Float(timer, 0.0f, 1.0f,
                                 [target](float v) {
                                     if (Engine::SpriteRenderer* r = target.Get())
                                         r->material()->SetFloat("_FillAmount", v);
                                 })
               .SetLoops(-1, Engine::LoopType::Restart)
               .SetTarget(gameObject());
}

void Test_Sprite::OnDestroy() {
    // The loop count of -1 has no end of its own, so the tween is stopped here.
    fill.Kill();
}
