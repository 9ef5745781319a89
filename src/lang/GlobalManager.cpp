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

void GlobalManager::Init() {
    // A copy, so a listener may register or leave while the others are told.
    const std::vector<OnLangCallback*> listeners = onLangCallbacks;
    for (OnLangCallback* l : listeners) {
        if (std::find(onLangCallbacks.begin(), onLangCallbacks.end(), l) == onLangCallbacks.end()) continue;
        l->OnLangChange(BuildConfig::_curLanguage);
    }
}

void GlobalManager::Destory() {
    onLangCallbacks.clear();
}
