/*
 * Spawns an icon from its template and plays its rise and fade. The two tweens live in the object,
 * so each showing first stops what an earlier one left going.
 */
#include "scene/actors/CrashTip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/DialogSpawn.h"
#include "scene/FloatFade.h"

namespace Brenlow::Game {

void CrashTip::Show(Engine::Transform* parent, Engine::Vector3 worldPos,
                    Quorvel::Delegate::OnCallback<CrashTip*> callback) {
    SpawnDialog<CrashTip>(TemplateName, parent, worldPos, std::move(callback));
}

void CrashTip::Show(bool anim, Quorvel::Delegate::OnCallback<CrashTip*> callback) {
    // A fade still going would keep lowering the alpha that is set to 1 below.
    KillAnimation();
    Engine::SpriteRenderer* icon = m_icon.Get();
    if (icon) {
        Engine::Color c = icon->color();
        c.a = 1.0f;
        icon->SetColor(c);
    }
    if (!anim) {
        if (callback) callback(this);
        return;
    }
    FloatAndFade(icon, transform(), fade_, rise_, [this, callback = std::move(callback)] {
        if (callback) callback(this);
    });
}

void CrashTip::KillAnimation() {
    fade_.Kill();
    rise_.Kill();
}

}  // namespace Brenlow::Game
