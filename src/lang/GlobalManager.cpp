/*
 * Holds the language switch: it stores the new id, fits text layout and number formats to it, then
 * tells the listeners. SetLanguage and Init both end in LanguageChangeCallback, so this order is
 * the same at start-up and on a later change.
 */
#include "lang/GlobalManager.h"

#include <algorithm>

#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "engine/text/NumberSeparators.h"
#include "engine/text/TextLayout.h"
#include "lang/LangTextManager.h"
#include "lang/LanguageChoice.h"

void GlobalManager::AddLangCallback(OnLangCallback* callback) {
    onLangCallbacks.Add(callback);
}

void GlobalManager::RemoveLangCallback(OnLangCallback* callback) {
    onLangCallbacks.Remove(callback);
}

void GlobalManager::SetLanguage(int lang) {
    // Init has no such test, so the start-up pass reaches the listeners even though the id has not
    // changed.
    if (lang == LanguageChoice::_curLanguage) return;
    // Stored before the pass, because the pass reads the id from here and not from a parameter.
    LanguageChoice::_curLanguage = lang;
    LanguageChangeCallback();
}

int GlobalManager::CurrentLanguage() {
    return LanguageChoice::_curLanguage;
}

void GlobalManager::Init() {
    LanguageChangeCallback();
}

void GlobalManager::ApplyWritingOfTheLanguage() {
    const std::string code = LangTextManager::CodeOf(LanguageChoice::_curLanguage);
    Engine::TextLayout::SetDefaultLanguage(code);
    const Engine::NumberSeparators& numbers = Engine::NumberSeparators::Of(code);
    StringFormat::SetNumberSeparators(numbers.group, numbers.decimal, numbers.minimumGrouping);
}

void GlobalManager::LanguageChangeCallback() {
    ApplyWritingOfTheLanguage();
    onLangCallbacks.ForEach([](OnLangCallback* l) { l->OnLangChange(LanguageChoice::_curLanguage); });
}

void GlobalManager::Destory() {
    onLangCallbacks.Clear();
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    GlobalManager::Destory();
    Engine::TextLayout::SetDefaultLanguage("en");
});
}  // namespace
