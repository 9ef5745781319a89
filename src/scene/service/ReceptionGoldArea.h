#pragma once

#include "core/OnCallback.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "scene/BaseVarRes.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Brenlow::Game {

// The coin pile beside the reception desk: one more coin for each completed order not yet collected, up
// to the number of coin children, with a pulsing glow behind. Tapped through the game layer's own tap
// test; collecting hides every coin at once and then the pile.
//
//   pile->ShowGold();                      // a completed order
//   pile->HideGold([] { /* paid */ });     // collect all
class ReceptionGoldArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "ReceptionGoldArea"; }
    void OnAwake() override { m_Customize_Event = true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the pile and its pulsing glow, and the first hidden coin (appearing, then waiting). With every
    // coin shown only the pile and glow stay shown.
    void ShowGold();
    // Plays the hide clip on every shown coin at once; when they have ended the pile hides and the
    // callback runs (at once with no coin shown). Ignored, never calling back, while a hide runs.
    void HideGold(Quorvel::Delegate::OnCallback<> onCallback);
    void ShowWaitingGold(Engine::Transform* coin);
    void ShowGoldHide(Engine::Transform* coin, Quorvel::Delegate::OnCallback<> onCallback);
    void HideEnd(Quorvel::Delegate::OnCallback<> onCallback);
    // The glow's pulse: to 1.3 times and back in 0.5 s each way, without end, while the glow is shown.
    void ShowLightAnimation();
    void CloseAnimation();

    // Coins shown, from the first child on.
    int ShownCoins() const;
    bool isAnimation() const { return m_isAnimation; }
    bool isLightAnimation() const { return m_isLightAnimation; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_lightTf", m_lightTf);
        v("m_AnimationsTf", m_AnimationsTf);
    }

private:
    Engine::Ref<Engine::Transform> m_lightTf;
    Engine::Ref<Engine::Transform> m_AnimationsTf;
    bool m_isAnimation = false;
    bool m_isLightAnimation = false;
    Engine::Tween m_lightTween;
    int m_hidesLeft = 0;
};

}  // namespace Brenlow::Game
