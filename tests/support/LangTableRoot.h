#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "game/BuildConfig.h"
#include "lang/LangTextManager.h"

namespace TestSupport {

// While it lives, language tables come from the small tables of tests/data/lang/Lang (English, French
// and Japanese with three keys each, a damaged Russian table, a Hindi one), with an empty table cache and
// the current language 0; the previous root, cache and language come back after.
class LangTableRoot {
public:
    LangTableRoot() : previousRoot(Engine::Resources::Root()), previousLanguage(BuildConfig::_curLanguage) {
        Engine::Resources::SetRoot(std::string(BRENLOW_TEST_DATA) + "/lang");
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = 0;
    }
    ~LangTableRoot() {
        LangTextManager::ClearTables();
        Engine::Resources::SetRoot(previousRoot);
        BuildConfig::_curLanguage = previousLanguage;
    }
    LangTableRoot(const LangTableRoot&) = delete;
    LangTableRoot& operator=(const LangTableRoot&) = delete;

private:
    std::string previousRoot;
    int previousLanguage;
};

}  // namespace TestSupport
