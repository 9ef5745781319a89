#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lang/BaseLangText.h"

// The texts of the current language by key (LanguageChoice::_curLanguage). Each language's table is built
// on the first lookup made while it is current and kept for the process; a language never chosen costs
// nothing.
//
//   LangTextManager::GetText(LangTextKey::ui_GE_text_confirm);   // "Confirm" in English
//   StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_tip_miner), 3);
//
// A key the current table lacks is an error (docs/CONVENTIONS.md): it is logged once per language and
// key, and the text is the marker "#key#"; nothing is thrown and no other table is asked.
struct LangTextManager {
    static std::string GetText(const std::string& key);
    static bool HasTextKey(const std::string& key);

    // The table code of a language id: one of the 16 codes with a table, "en" for every other id.
    static const char* CodeOf(int languageId);
    // The language id of one of the 16 table codes ("fr" 14, "zh-Hant" 41), or none.
    static std::optional<int> IdOf(std::string_view code);
    // Whether the language id is one of the 16 with a table of their own.
    static bool HasOwnTable(int languageId);
    // What GetText answers for a key the current table lacks.
    static std::string MissingText(const std::string& key) { return "#" + key + "#"; }

    // The tables built so far, by code.
    static const std::unordered_map<std::string, std::unique_ptr<BaseLangText>>& Tables() { return map; }
    // Drops every built table, so tests start from an empty cache; the game never calls it.
    static void ClearTables();

private:
    static BaseLangText& CurrentTable(const char*& code);

    static inline std::unordered_map<std::string, std::unique_ptr<BaseLangText>> map;
};
