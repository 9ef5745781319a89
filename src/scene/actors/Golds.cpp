#include "scene/actors/Golds.h"

#include "core/SkeletonUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Brenlow::Game {

void Golds::ShowGetGold(Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_playing) return;
    gameObject()->SetActive(true);
    auto* skeleton = GetComponentInChildren<Engine::SkeletonAnimation>();
    if (!skeleton) {
        if (onCallback) onCallback();
        return;
    }
    m_playing = true;
    SkeletonUtil::PlayAnimation(GetHashCode(), skeleton, "", "0", false, [this, onCallback] {
        m_playing = false;
        if (onCallback) onCallback();
    });
}

void Golds::OnDestroy() {
    SkeletonUtil::UnRegisterAll(GetHashCode());
    BaseRes::OnDestroy();
}

}  // namespace Brenlow::Game
