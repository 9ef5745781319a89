#include "lang/LanguageChoice.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "lang/LangTextManager.h"
#include "save/UIData.h"

void LanguageChoice::ReadLanguage(int offPhoneLanguage) {
    const int stored = Brenlow::database::UIData::GetLanguageId();
    if (s_runLanguage) {
        _curLanguage = *s_runLanguage;
    } else if (stored != -1) {
        _curLanguage = GetLanguage(stored);
    } else {
        // Until the player picks a language every start follows the device, even one without a table;
        // off the phone the scene's setting stands for the device.
        _curLanguage = Engine::Platform::IsAndroid() ? Engine::Platform::systemLanguage() : offPhoneLanguage;
    }
    Engine::Log::Info("language " + std::to_string(_curLanguage) + ", texts of the table \"" +
                      LangTextManager::CodeOf(_curLanguage) + "\"");
}

int LanguageChoice::GetLanguage(int languageId) {
    return LangTextManager::HasOwnTable(languageId) ? languageId : 10;
}

namespace {
// Back to the start value when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { LanguageChoice::_curLanguage = 0; });
}  // namespace
