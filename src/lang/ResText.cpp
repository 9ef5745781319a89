/*
 * Turns a text key into the text on a label: waking, enabling, a new key and a language callback
 * end in OnLangChange, which looks the key up afresh. The component listens to GlobalManager from
 * OnEnable until it is disabled or destroyed.
 */
#include "lang/ResText.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"

ResText::~ResText() {
    GlobalManager::RemoveLangCallback(this);
}

void ResText::FindLabel() {
    label = gameObject()->GetComponent<Engine::UI::Text>();
    m_Text = label ? nullptr : gameObject()->GetComponent<Engine::TextMesh>();
}

void ResText::Awake() {
    FindLabel();
    SetLabelKey(ResName);
}

void ResText::OnEnable() {
    GlobalManager::AddLangCallback(this);
    // Changes made while disabled were not heard, so the text is refreshed on enabling.
    OnLangChange(0);
}

void ResText::OnDisable() {
    GlobalManager::RemoveLangCallback(this);
}

void ResText::OnDestroy() {
    GlobalManager::RemoveLangCallback(this);
}

void ResText::SetLabelKey(const std::string& key) {
    ResName = key;
    OnLangChange(0);
}

void ResText::OnLangChange(int /*lang*/) {
    if (ResName.empty()) return;
    if (!label && !m_Text) FindLabel();  // the label may have been added after this component
    const std::string text = LangTextManager::GetText(ResName);
    if (label)
        label->SetText(text);
    else if (m_Text)
        m_Text->SetText(text);
}
