/*
 * Maps language ids and codes to text tables, and looks up keys in the table of the current
 * language. A table is built on the first lookup that needs it and kept until ClearTables. An id
 * without a table resolves to English, while a key absent from the chosen table is not retried in
 * English: it is logged once and replaced by the MissingText result.
 */
#include "lang/LangTextManager.h"

#include <set>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "lang/LangEN.h"
#include "lang/LangTables.h"
#include "lang/LanguageChoice.h"

namespace {

using namespace Brenlow::Res;

struct LanguageEntry {
    int id;
    const char* code;
    std::unique_ptr<BaseLangText> (*create)();
};

// Gives every table type the same signature, so the constexpr array can hold plain function
// pointers and no table is built until one is called.
template <class T>
std::unique_ptr<BaseLangText> Create() {
    return std::make_unique<T>();
}

// The languages with a table of their own, by language id.
constexpr LanguageEntry kLanguages[] = {
    {1, Lang::Arabic, &Create<LangAR>},
    {40, Lang::Chinese_Simplified, &Create<LangZH>},
    {41, Lang::Chinese_Traditional, &Create<LangZH_HANT>},
    {10, Lang::English, &Create<LangEN>},
    {14, Lang::French, &Create<LangFR>},
    {15, Lang::German, &Create<LangDE>},
    {20, Lang::Indonesian, &Create<LangID>},
    {21, Lang::Italian, &Create<LangIT>},
    {22, Lang::Japanese, &Create<LangJA>},
    {23, Lang::Korean, &Create<LangKO>},
    {28, Lang::Portuguese, &Create<LangPT>},
    {30, Lang::Russian, &Create<LangRU>},
    {34, Lang::Spanish, &Create<LangES>},
    {36, Lang::Thai, &Create<LangTH>},
    {37, Lang::Turkish, &Create<LangTR>},
    {39, Lang::Vietnamese, &Create<LangVI>},
};

const LanguageEntry& EntryOf(int languageId) {
    for (const LanguageEntry& e : kLanguages)
        if (e.id == languageId) return e;
    // This is a position, not an id: English has id 10 but sits at index 3, so inserting or
    // reordering entries above it changes the fallback.
    return kLanguages[3];  // English
}

// The (code, key) pairs already reported missing: a label refreshed every change logs once.
std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}

}  // namespace

std::optional<int> LangTextManager::IdOf(std::string_view code) {
    for (const LanguageEntry& e : kLanguages)
        if (code == e.code) return e.id;
    return std::nullopt;
}

// Tells a real match from the English fallback, which CodeOf hides: for id 2 this is false, yet
// CodeOf returns the English code.
bool LangTextManager::HasOwnTable(int languageId) {
    for (const LanguageEntry& e : kLanguages)
        if (e.id == languageId) return true;
    return false;
}

const char* LangTextManager::CodeOf(int languageId) {
    return EntryOf(languageId).code;
}

BaseLangText& LangTextManager::CurrentTable(const char*& code) {
    const LanguageEntry& entry = EntryOf(LanguageChoice::_curLanguage);
    code = entry.code;
    auto it = map.find(code);
    // The key is the resolved entry's code, so all ids that fall back share one English table.
    if (it == map.end()) it = map.emplace(code, entry.create()).first;
    return *it->second;
}

std::string LangTextManager::GetText(const std::string& key) {
    const char* code = nullptr;
    if (const std::string* text = CurrentTable(code).GetText(key)) return *text;
    // The insertion's second is true only for a new pair, so the same key is logged again under
    // another language.
    if (Reported().emplace(code, key).second)
        Engine::Log::Error("text key \"" + key + "\" is missing in the language table \"" + code + "\"");
    return MissingText(key);
}

// Unlike GetText, a miss here is not logged, though the call may still build the table.
bool LangTextManager::HasTextKey(const std::string& key) {
    const char* code = nullptr;
    return CurrentTable(code).HasText(key);
}

void LangTextManager::ClearTables() {
    map.clear();
    Reported().clear();
}

namespace {
// Each runtime reports a missing key once again.
const Engine::Runtime::StaticReset kReset([] { Reported().clear(); });
}  // namespace
