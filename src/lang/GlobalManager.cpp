#include "lang/GlobalManager.h"

#include <algorithm>

#include "game/BuildConfig.h"

void GlobalManager::AddLangCallback(OnLangCallback* callback) {
    if (!callback) return;
    if (std::find(onLangCallbacks.begin(), onLangCallbacks.end(), callback) != onLangCallbacks.end()) return;
    onLangCallbacks.push_back(callback);
}

void GlobalManager::RemoveLangCallback(OnLangCallback* callback) {
    std::erase(onLangCallbacks, callback);
}

void GlobalManager::SetLanguage(int lang) {
    if (lang == BuildConfig::_curLanguage) return;
    BuildConfig::_curLanguage = lang;
    LanguageChangeCallback();
}

void GlobalManager::Init() {
    LanguageChangeCallback();
}

void GlobalManager::LanguageChangeCallback() {
    const std::vector<OnLangCallback*> listeners = onLangCallbacks;
    for (OnLangCallback* l : listeners) {
        if (std::find(onLangCallbacks.begin(), onLangCallbacks.end(), l) == onLangCallbacks.end()) continue;
        l->OnLangChange(BuildConfig::_curLanguage);
    }
}

void GlobalManager::Destory() {
    onLangCallbacks.clear();
}
