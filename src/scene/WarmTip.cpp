/*
 * Shows a short localized text that can float away. The key and value are stored, and
 * SetTextContent builds the text from them again on enabling and on a language change, so neither
 * needs the caller. Show only spawns the tip; ShowWarm, normally called from its callback, fills
 * it and starts the animation.
 */
#include "scene/WarmTip.h"

#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "scene/DialogSpawn.h"
#include "scene/FloatFade.h"

namespace Brenlow::Game {

void WarmTip::Show(Engine::Transform* parent, Engine::Vector3 worldPos,
                   Quorvel::Delegate::OnCallback<WarmTip*> callback) {
    SpawnDialog<WarmTip>(TemplateName, parent, worldPos, std::move(callback));
}

void WarmTip::KillAnimation() {
    colorTween_.Kill();
    moveTween_.Kill();
}

void WarmTip::SetTextContent() {
    Engine::TextMesh* label = m_Text.Get();
    if (m_textKey.empty() || !label) return;
    const std::string text = LangTextManager::GetText(m_textKey);
    // Without a value the text skips Format, so a placeholder in it would stay visible as written.
    label->SetText(m_formatValue.empty() ? text : StringFormat::Format(text, m_formatValue));
}

void WarmTip::ShowWarm(const std::string& textKey, const std::string& formatValue, bool anim,
                       Quorvel::Delegate::OnCallback<WarmTip*> onCallback) {
    // Has to come first: tweens left from an earlier call would go on fading and moving the new
    // text.
    KillAnimation();
    m_textKey = textKey;
    m_formatValue = formatValue;
    SetTextContent();
    Engine::TextMesh* label = m_Text.Get();
    // An earlier fade may have left the label transparent, so only the alpha is reset and the
    // label's own colour stays.
    Engine::Color opaque = label ? label->color() : Engine::Color::White();
    opaque.a = 1.0f;
    if (label) label->SetColor(opaque);
    if (!anim) {
        if (onCallback) onCallback(this);
        return;
    }
    FloatAndFade(label, transform(), colorTween_, moveTween_, [this, onCallback = std::move(onCallback)] {
        if (onCallback) onCallback(this);
    });
}

void WarmTip::OnLangChange(int /*lang*/) {
    SetTextContent();
}

void WarmTip::OnEnable() {
    GlobalManager::AddLangCallback(this);
    SetTextContent();
}

void WarmTip::OnDisable() {
    GlobalManager::RemoveLangCallback(this);
}

void WarmTip::OnDestroy() {
    GlobalManager::RemoveLangCallback(this);
}

}  // namespace Brenlow::Game
