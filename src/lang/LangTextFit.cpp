/*
 * Sets best-fit sizing on the label from the current language id. Apply looks the label up again
 * while none is found, and without one does nothing.
 */
#include "lang/LangTextFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lang/LanguageChoice.h"

void LangTextFit::Awake() {
    tarText = gameObject()->GetComponent<Engine::UI::Text>();
    Apply();
}

void LangTextFit::OnEnable() {
    Apply();
}

void LangTextFit::Apply() {
    if (!tarText) tarText = gameObject()->GetComponent<Engine::UI::Text>();
    if (tarText) tarText->SetResizeTextForBestFit(BestFitIn(LanguageChoice::_curLanguage));
}
