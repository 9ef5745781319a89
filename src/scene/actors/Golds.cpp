/*
 * Plays coin clips on a skeleton: one-shots through PlayOnce, where m_isAnimation lets one run at
 * a time, and an appear clip that leads into a waiting loop. The pop-up's own clips register their
 * completion handlers under GetHashCode(), the key OnDestroy clears.
 */
#include "scene/actors/Golds.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

Engine::SkeletonAnimation* Golds::Skeleton() const {
    if (Engine::SkeletonAnimation* s = m_golds.Get()) return s;
    return GetComponentInChildren<Engine::SkeletonAnimation>(true);
}

void Golds::PlayOnce(const char* clip, Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_isAnimation) return;
    gameObject()->SetActive(true);
    Engine::SkeletonAnimation* skeleton = Skeleton();
    // With no skeleton the callback runs at once and m_isAnimation stays false, so later calls are
    // not blocked.
    if (!skeleton) {
        if (onCallback) onCallback();
        return;
    }
    m_isAnimation = true;
    SkeletonUtil::PlayAnimation(GetHashCode(), skeleton, "", clip, false, [this, onCallback] {
        // Cleared before the callback, which may therefore start the next one-shot itself.
        m_isAnimation = false;
        if (onCallback) onCallback();
    });
}

void Golds::ShowGetGold(Quorvel::Delegate::OnCallback<> onCallback) {
    PlayOnce("0", std::move(onCallback));
}

void Golds::ShowGoldHide(Quorvel::Delegate::OnCallback<> onCallback) {
    PlayOnce("3", std::move(onCallback));
}

void Golds::PlayAppearThenWait(int owner, Engine::SkeletonAnimation* skeleton) {
    Engine::Ref<Engine::SkeletonAnimation> ref(skeleton);
    // The skeleton may be gone by the time its appear clip ends, so the handler holds a Ref and
    // tests it.
    SkeletonUtil::PlayAnimation(owner, skeleton, "", "1", false, [ref, owner] {
        if (ref) SkeletonUtil::PlayAnimation(owner, ref.Get(), "", "2", true, nullptr);
    });
}

void Golds::ShowWaitingGold() {
    gameObject()->SetActive(true);
    PlayAppearThenWait(GetHashCode(), Skeleton());
}

void Golds::OnDestroy() {
    SkeletonUtil::UnRegisterAll(GetHashCode());
    BaseRes::OnDestroy();
}

}  // namespace Brenlow::Game
