#pragma once

#include <string>

#include "core/OnCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "lang/OnLangCallback.h"

namespace Engine {
class TextMesh;
}

namespace Brenlow::Game {

// A short localized text over a map object: it holds for 0.6 s, fades out over 0.6 s while it floats
// 3 units up, and follows language changes while it is shown.
class WarmTip : public Engine::Component, public OnLangCallback {
public:
    static constexpr const char* TemplateName = "WarmTip";

    // Loads the template and makes a tip under the parent at the world point; neither starts nor pools
    // it. A template that cannot be loaded shows nothing and never calls back.
    static void Show(Engine::Transform* parent, Engine::Vector3 worldPos,
                     Quorvel::Delegate::OnCallback<WarmTip*> callback);

    // Shows the text of the key (with the value put into it when given); animated, the callback runs when
    // the float ends, otherwise at once and the text stays.
    void ShowWarm(const std::string& textKey, const std::string& formatValue, bool anim,
                  Quorvel::Delegate::OnCallback<WarmTip*> onCallback);
    // Stops the fade and the float where they stand; their completions do not run.
    void KillAnimation();
    void SetTextContent();
    Engine::TextMesh* text() const { return m_Text.Get(); }

    void OnLangChange(int lang) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("m_Text", m_Text);
    }

private:
    Engine::Ref<Engine::TextMesh> m_Text;
    std::string m_textKey;
    std::string m_formatValue;
    Engine::Tween colorTween_;
    Engine::Tween moveTween_;
};

}  // namespace Brenlow::Game
