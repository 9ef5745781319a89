#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/BuildConfig.h"
#include "lang/LangEN.h"
#include "lang/LangTables.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "support/LangTableRoot.h"
#include "support/LogCapture.h"

namespace {

using Engine::LogType;
using TestSupport::LangTableRoot;
using TestSupport::LogCapture;

std::set<std::string> BuiltCodes() {
    std::set<std::string> codes;
    for (const auto& [code, table] : LangTextManager::Tables()) codes.insert(code);
    return codes;
}

TEST(LangTextManager, LanguageIdsMapToTheirTableCodes) {
    const std::pair<int, const char*> cases[] = {
        {1, "ar"},
        {10, "en"},
        {14, "fr"},
        {15, "de"},
        {20, "id"},
        {21, "it"},
        {22, "ja"},
        {23, "ko"},
        {28, "pt"},
        {30, "ru"},
        {34, "es"},
        {36, "th"},
        {37, "tr"},
        {39, "vi"},
        {40, "zh"},
        {41, "zh-Hant"},
        // Every other id reads English: the value before the start-up choice, generic Chinese, Polish...
        {0, "en"},
        {6, "en"},
        {27, "en"},
        {-1, "en"},
        {2, "en"},
        {99, "en"},
    };
    for (const auto& [id, code] : cases) {
        EXPECT_STREQ(LangTextManager::CodeOf(id), code) << id;
        EXPECT_EQ(LangTextManager::HasOwnTable(id), std::string(code) != "en" || id == 10) << id;
        if (LangTextManager::HasOwnTable(id)) {
            EXPECT_EQ(LangTextManager::IdOf(code), id) << code;
        }
    }
    EXPECT_FALSE(LangTextManager::IdOf("hindi"));  // the Hindi table is never chosen
    EXPECT_FALSE(LangTextManager::IdOf("EN"));
    EXPECT_FALSE(LangTextManager::IdOf(""));
}

TEST(LangTextManager, TablesAreBuiltLazilyOncePerLanguage) {
    LangTableRoot root;
    EXPECT_TRUE(LangTextManager::Tables().empty());  // nothing is built ahead of use
    for (int id : {0, 6, 27, 10}) {
        BuildConfig::_curLanguage = id;
        EXPECT_EQ(LangTextManager::GetText("GE_text_confirm"), "Confirm") << id;
        EXPECT_EQ(BuildConfig::_curLanguage, id);  // the lookup never changes the language
    }
    EXPECT_EQ(BuiltCodes(), (std::set<std::string>{"en"}));
    const BaseLangText* english = LangTextManager::Tables().at("en").get();
    EXPECT_NE(dynamic_cast<const Brenlow::Res::LangEN*>(english), nullptr);

    BuildConfig::_curLanguage = 14;
    EXPECT_TRUE(LangTextManager::HasTextKey("setting_title"));  // HasTextKey builds the table too
    const BaseLangText* french = LangTextManager::Tables().at("fr").get();
    EXPECT_NE(dynamic_cast<const Brenlow::Res::LangFR*>(french), nullptr);
    EXPECT_EQ(LangTextManager::GetText("setting_title"), "Réglages");
    BuildConfig::_curLanguage = 10;
    EXPECT_EQ(LangTextManager::GetText("setting_title"), "Settings");
    BuildConfig::_curLanguage = 14;
    EXPECT_EQ(LangTextManager::GetText("GE_title_tip"), "Astuce");
    // Switching back reuses the tables built: the same objects, no third entry.
    EXPECT_EQ(BuiltCodes(), (std::set<std::string>{"en", "fr"}));
    EXPECT_EQ(LangTextManager::Tables().at("fr").get(), french);
    EXPECT_EQ(LangTextManager::Tables().at("en").get(), english);
}

TEST(LangTextManager, MissingKeyIsLoggedOnceAndShowsTheMarkerInEveryLanguage) {
    LangTableRoot root;
    LogCapture log;
    for (int id : {1, 6, 10, 14, 15, 20, 21, 22, 23, 28, 30, 34, 36, 37, 39, 40, 41}) {
        BuildConfig::_curLanguage = id;
        const std::string code = LangTextManager::CodeOf(id);
        EXPECT_EQ(LangTextManager::GetText("ManagerName_519999"), "#ManagerName_519999#") << id;
        EXPECT_TRUE(log.Has(LogType::Error,
                            "\"ManagerName_519999\" is missing in the language table \"" + code + "\""))
            << id;
        EXPECT_FALSE(LangTextManager::HasTextKey("ManagerName_519999")) << id;
        // No other table answers for a key the current one lacks: French lacks nothing English has here,
        // Japanese neither, and a table whose file is missing or damaged shows markers only.
        const bool fixture = code == "en" || code == "fr" || code == "ja";
        EXPECT_EQ(LangTextManager::HasTextKey("setting_title"), fixture) << id;
        if (!fixture) {
            EXPECT_EQ(LangTextManager::GetText("setting_title"), "#setting_title#") << id;
        }
    }
    const int errors = log.Count(LogType::Error);
    BuildConfig::_curLanguage = 14;
    EXPECT_EQ(LangTextManager::GetText("ManagerName_519999"), "#ManagerName_519999#");
    EXPECT_EQ(LangTextManager::GetText(""), "##");     // an absent key fails like a missing one
    EXPECT_EQ(log.Count(LogType::Error), errors + 1);  // the repeat is not logged again; "" once
    EXPECT_TRUE(log.Has(LogType::Error, "Lang/ru.json: the key \"setting_title\" appears twice"));
    EXPECT_TRUE(log.Has(LogType::Error, "Lang/de.json: the file is missing"));
    EXPECT_EQ(LangTextManager::Tables().count("hindi"), 0u);  // no id builds the Hindi table
}

TEST(LangTextManager, EveryKeyReadsInEveryShippedTable) {
    LangTextManager::ClearTables();
    const int before = BuildConfig::_curLanguage;
    for (int id : {1, 10, 14, 15, 20, 21, 22, 23, 28, 30, 34, 36, 37, 39, 40, 41}) {
        BuildConfig::_curLanguage = id;
        if (!LangTextManager::HasTextKey(LangTextKey::ui_GE_text_confirm)) continue;  // not translated yet
        for (std::string_view key : LangTextKey::All)
            EXPECT_TRUE(LangTextManager::HasTextKey(std::string(key)))
                << LangTextManager::CodeOf(id) << " " << key;
    }
    BuildConfig::_curLanguage = 10;
    EXPECT_EQ(LangTextManager::GetText(LangTextKey::ui_GE_text_gembuy),
              "Confirm to spend {0} diamonds to buy {1}");
    BuildConfig::_curLanguage = before;
    LangTextManager::ClearTables();
}

}  // namespace
