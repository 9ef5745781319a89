/*
 * Keeps the number of waiting coins in the scene itself: the active children from the first on are
 * the pile, so a new coin activates the next child and collecting deactivates them again.
 * Collecting starts one hide clip per shown coin and counts them down, and the last to end closes
 * the pile and runs the caller's callback. The glow's pulse runs apart from the coins under its
 * own flag, and is stopped on disable, destroy and collect.
 */
#include "scene/service/ReceptionGoldArea.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/Golds.h"

namespace Brenlow::Game {

namespace {

Engine::SkeletonAnimation* CoinSkeleton(Engine::Transform* coin) {
    return coin ? coin->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
}

}  // namespace

// Any pulse left over is stopped first, because ShowLightAnimation returns early while its flag is
// still set.
void ReceptionGoldArea::OnEnable() {
    BaseVarRes::OnEnable();
    CloseAnimation();
    ShowLightAnimation();
}

void ReceptionGoldArea::OnDisable() {
    CloseAnimation();
    BaseVarRes::OnDisable();
}

// Animation callbacks are registered under each coin's own key, so they are released coin by coin
// while the children can still be reached.
void ReceptionGoldArea::OnDestroy() {
    CloseAnimation();
    if (Engine::Transform* coins = m_AnimationsTf.Get())
        for (int i = 0; i < coins->childCount(); ++i)
            SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(coins->GetChild(i)));
    BaseVarRes::OnDestroy();
}

// Counting stops at the first hidden child: with children on, on, off, on the answer is 2.
int ReceptionGoldArea::ShownCoins() const {
    Engine::Transform* coins = m_AnimationsTf.Get();
    if (!coins) return 0;
    int n = 0;
    while (n < coins->childCount() && coins->GetChild(n)->gameObject()->activeSelf()) ++n;
    return n;
}

void ReceptionGoldArea::ShowGold() {
    gameObject()->SetActive(true);
    // Activated before the pulse is asked for, since ShowLightAnimation does nothing for a hidden
    // glow and HideGold leaves it hidden.
    if (Engine::Transform* light = m_lightTf.Get()) light->gameObject()->SetActive(true);
    ShowLightAnimation();
    Engine::Transform* coins = m_AnimationsTf.Get();
    if (!coins) return;
    // The count is also the index of the first hidden child: with 3 coins shown, child 3 is the
    // fourth coin and appears next.
    const int shown = ShownCoins();
    if (shown < coins->childCount()) ShowWaitingGold(coins->GetChild(shown));
}

void ReceptionGoldArea::ShowWaitingGold(Engine::Transform* coin) {
    if (!coin) return;
    coin->gameObject()->SetActive(true);
    Golds::PlayAppearThenWait(SkeletonUtil::OwnerKey(coin), CoinSkeleton(coin));
}

void ReceptionGoldArea::ShowGoldHide(Engine::Transform* coin, Quorvel::Delegate::OnCallback<> onCallback) {
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(coin), CoinSkeleton(coin), "", "3", false,
                                std::move(onCallback));
}

void ReceptionGoldArea::HideGold(Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_isAnimation) return;
    m_isAnimation = true;
    CloseAnimation();
    if (Engine::Transform* light = m_lightTf.Get()) light->gameObject()->SetActive(false);
    const int shown = ShownCoins();
    if (shown == 0) {
        HideEnd(std::move(onCallback));
        return;
    }
    // The coins hide together; the pile goes once the last of them has ended.
    m_hidesLeft = shown;
    // The clips end later, when the pile or a coin may be gone, so the callbacks hold references
    // they can test.
    Engine::Ref<ReceptionGoldArea> self(this);
    // Each coin's closure needs the callback but just the last one runs it, so they share one
    // copy.
    auto done = std::make_shared<Quorvel::Delegate::OnCallback<>>(std::move(onCallback));
    std::vector<Engine::Transform*> coins;
    for (int i = 0; i < shown; ++i) coins.push_back(m_AnimationsTf->GetChild(i));
    for (Engine::Transform* coin : coins) {
        Engine::Ref<Engine::Transform> coinRef(coin);
        ShowGoldHide(coin, [self, coinRef, done] {
            if (!self) return;
            if (coinRef) {
                SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(coinRef.Get()));
                coinRef->gameObject()->SetActive(false);
            }
            // With 3 coins the counter goes 3, 2, 1, 0 and the third ending closes the pile. A
            // coin that is gone still counts, or the pile would stay open.
            if (--self->m_hidesLeft == 0) self->HideEnd(std::move(*done));
        });
    }
}

void ReceptionGoldArea::HideEnd(Quorvel::Delegate::OnCallback<> onCallback) {
    // State is reset before the callback runs, so the callback may already show a new coin.
    m_isAnimation = false;
    m_hidesLeft = 0;
    gameObject()->SetActive(false);
    if (onCallback) onCallback();
}

void ReceptionGoldArea::ShowLightAnimation() {
    Engine::Transform* light = m_lightTf.Get();
    // The flag keeps a second endless tween off the same glow when ShowGold is called repeatedly.
    if (!light || !light->gameObject()->activeSelf() || m_isLightAnimation) return;
    m_isLightAnimation = true;
    m_lightTween = Engine::Tweens::Scale(light, 1.3f, 0.5f);
    m_lightTween.SetLoops(-1, Engine::LoopType::Yoyo);
}

void ReceptionGoldArea::CloseAnimation() {
    if (!m_isLightAnimation) return;
    m_isLightAnimation = false;
    m_lightTween.Kill();
}

}  // namespace Brenlow::Game
