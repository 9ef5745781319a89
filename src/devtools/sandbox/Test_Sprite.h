#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Runs a sprite material's "_FillAmount" from 1 to 0 over and over, each second.
class Test_Sprite : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> sprite;
    float timer = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::TweenRef fill;
};
