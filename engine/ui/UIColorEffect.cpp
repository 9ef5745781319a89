/*
 * Clamps the factor to 0..1 and passes it to the graphics found at that moment; set while
 * disabled, it is kept until OnEnable applies it.
 */
#include "engine/ui/UIColorEffect.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void UIColorEffect::SetColorFactor(float f) {
    factor_ = Mathf::Clamp01(f);
    if (isActiveAndEnabled()) Apply(factor_);
}

void UIColorEffect::Apply(float f) {
    GameObject* go = gameObject();
    if (!go) return;
    std::vector<Graphic*> graphics;
    go->GetComponents<Graphic>(graphics);
    for (Graphic* g : graphics) g->SetGreyFactor(f);
}

}  // namespace Engine::UI
