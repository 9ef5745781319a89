#include "lang/GlobalManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/BuildConfig.h"

void GlobalManager::AddLangCallback(OnLangCallback* callback) {
    onLangCallbacks.Add(callback);
}

void GlobalManager::RemoveLangCallback(OnLangCallback* callback) {
    onLangCallbacks.Remove(callback);
}

void GlobalManager::SetLanguage(int lang) {
    if (lang == BuildConfig::_curLanguage) return;
    BuildConfig::_curLanguage = lang;
    LanguageChangeCallback();
}

int GlobalManager::CurrentLanguage() {
    return BuildConfig::_curLanguage;
}

void GlobalManager::Init() {
    LanguageChangeCallback();
}

void GlobalManager::LanguageChangeCallback() {
    onLangCallbacks.ForEach([](OnLangCallback* l) { l->OnLangChange(BuildConfig::_curLanguage); });
}

void GlobalManager::Destory() {
    onLangCallbacks.Clear();
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { GlobalManager::Destory(); });
}  // namespace
