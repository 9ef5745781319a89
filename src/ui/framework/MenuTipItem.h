#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The one reward tip of the HUD, reused for every tip: a tinted strip with a description and an amount
// that slides in, waits and slides out fading.
class MenuTipItem : public Engine::Component {
public:
    static constexpr float maxWidth = 350.0f;  // widest the description may be
    static constexpr float minWidth = 270.0f;  // what the strip adds to the description

    Engine::Ref<Engine::UI::Image> m_Self;
    Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Text> m_CoinText;

    template <class V>
    void Fields(V& v) {
        v("m_Self", m_Self);
        v("m_CanvasGroup", m_CanvasGroup);
        v("m_DesText", m_DesText);
        v("m_CoinText", m_CoinText);
    }

    void OnDestroy() override;
    // Tints and fills the tip; a long description shrinks its font (for this and later tips) to fit.
    void SetText(const std::string& des, const std::string& coin, const Engine::Color& color);
    // In over 0.3 s, 1 s still, out over 0.4 s with a fade: 1.7 s in all.
    void ShowTipAnim(float startPoint, float endPoint, std::function<void()> complete);

private:
    Engine::TweenRef seq;
};
