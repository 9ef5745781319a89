/*
 * Checks the English table against the key list and the texts the code relies on, then holds each
 * .json table in the Lang folder to the form of the English one. A file is read as raw bytes and
 * takes two paths: LangFileTable::Parse gives the texts by key, and an ordered JSON parse gives
 * the row order, which an unordered map loses. Small helpers reduce a text to its placeholders or
 * code points, and the tests compare those. The tests hand nothing to each other and read the
 * files anew, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/StringFormat.h"
#include "engine/assets/Resources.h"
#include "engine/text/Utf8.h"
#include "lang/LangEN.h"
#include "lang/LangFileTable.h"
#include "lang/LangTextKey.h"

namespace {

using Brenlow::Res::LangFileTable;
namespace fs = std::filesystem;

// The root is asked for on each call and not kept, so the folder follows whatever root the engine
// has at that moment.
fs::path LangFolder() {
    return fs::path(Engine::Resources::Root()) / "Lang";
}

// A file that can't be opened gives an empty string and no error here; the failure shows up later,
// when the empty text is parsed.
std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as stored, with no line-end conversion, since the checks look at
    // the raw file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The keys of a table file in the order written.
std::vector<std::string> KeysInOrder(const std::string& text) {
    std::vector<std::string> keys;
    // The plain json type would sort the keys and hide a moved row; ordered_json keeps them as
    // written. Text that isn't JSON throws here, so the table test runs LangFileTable::Parse on a
    // file first.
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(text);
    for (auto it = table.begin(); it != table.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The placeholders of a text, sorted ("{0}", "{1}"); the brace count apart from them is returned too.
std::vector<std::string> Placeholders(const std::string& text, int& strayBraces) {
    std::vector<std::string> out;
    strayBraces = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only {0} and {1} count as placeholders. For "{2} of {0}" the result is {"{0}"} with
        // strayBraces 2, as both braces of {2} fall to the branch below. The size test keeps i + 2
        // inside the text.
        if (text[i] == '{' && i + 2 < text.size() && (text[i + 1] == '0' || text[i + 1] == '1') &&
            text[i + 2] == '}') {
            out.push_back(text.substr(i, 3));
            // Steps over the digit and the closing brace, which would otherwise be counted as
            // stray on the next rounds.
            i += 2;
        } else if (text[i] == '{' || text[i] == '}') {
            ++strayBraces;
        }
    }
    // Sorting lets a translation put {1} before {0} and still match English. Repeats are kept, so
    // a text using {0} twice does not equal one using it once.
    std::sort(out.begin(), out.end());
    return out;
}

// An empty result means either an empty text or bytes that are not UTF-8; a caller that must tell
// them apart has to test the text itself.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = Engine::ReadUtf8(s + i, text.size() - i, cp);
        // One bad sequence drops the whole result, so no half-read text is checked. Going on would
        // also loop forever, as i would not move.
        if (n == 0) return {};
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Covers no-break space, soft hyphen, byte order mark, zero-width characters and direction
// controls. An ordinary blank is not among them.
bool IsInvisible(char32_t c) {
    return c == 0x00A0 || c == 0x00AD || c == 0x061C || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
           c == 0x2060 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Digits of other scripts: Arabic-Indic, extended Arabic-Indic, Devanagari, Thai and full-width.
bool IsNonAsciiDigit(char32_t c) {
    // Each range holds exactly ten digits, so letters and signs of the same script next to them
    // still pass.
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x0966 && c <= 0x096F) ||
           (c >= 0x0E50 && c <= 0x0E59) || (c >= 0xFF10 && c <= 0xFF19);
}

// A helper that returns a value can't use ASSERT, so a failed parse is recorded and the caller
// goes on with whatever the map holds. A later at() on a missing key then throws and ends that
// test.
std::unordered_map<std::string, std::string> EnglishTexts() {
    std::unordered_map<std::string, std::string> texts;
    std::string error;
    EXPECT_TRUE(LangFileTable::Parse(ReadFile(LangFolder() / "en.json"), texts, error)) << error;
    return texts;
}

TEST(LangEN, HoldsEveryKeyOnceInTheKeyOrder) {
    const std::vector<std::string> order = KeysInOrder(ReadFile(LangFolder() / "en.json"));
    // This must stop the test on a mismatch: the loop below indexes order up to Count and would
    // read past the end of a shorter list.
    ASSERT_EQ(order.size(), LangTextKey::Count);
    for (size_t i = 0; i < LangTextKey::Count; ++i) EXPECT_EQ(order[i], LangTextKey::All[i]) << "row " << i;

    Brenlow::Res::LangEN en;
    EXPECT_EQ(en.Code(), "en");
    EXPECT_EQ(en.Count(), LangTextKey::Count);
    for (std::string_view key : LangTextKey::All) {
        const std::string* text = en.GetText(std::string(key));
        // Stops before the next line dereferences a null pointer for a key the table lacks.
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
    // Keys compare exactly: another letter case or an unknown key is not held.
    EXPECT_FALSE(en.HasText("ge_name_buy"));
    EXPECT_FALSE(en.HasText(""));
    EXPECT_EQ(en.GetText("GE_text_confirm_"), nullptr);
}

TEST(LangEN, PlaceholdersAreThoseOfTheKeyList) {
    // The 42 keys whose texts take values; every other text takes none.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Event_text_thirsty", {"{0}"}},
        {"forest_label_lumberjack", {"{0}"}},
        {"forest_label_pertree", {"{0}"}},
        {"forest_label_planting", {"{0}"}},
        {"GE_label_capacityup", {"{0}"}},
        {"GE_label_upgradetip", {"{0}"}},
        {"GE_text_gembuy", {"{0}", "{1}"}},
        {"GE_text_manager_hire", {"{0}"}},
        {"GE_text_needcoin", {"{0}"}},
        {"GE_tip_miner", {"{0}"}},
        {"GE_tip_multiprofit", {"{0}"}},
        {"GE_title_manager_hire", {"{0}"}},
        {"harvest_label_persecond", {"{0}"}},
        {"machine_label_next", {"{0}"}},
        {"manager_order_rent", {"{0}"}},
        {"marketing_desc_410001", {"{0}"}},
        {"marketing_desc_410002", {"{0}"}},
        {"marketing_desc_410003", {"{0}"}},
        {"mine_tip_locked_01", {"{0}"}},
        {"mine_tip_locked_02", {"{0}"}},
        {"offline_label_offlinetime", {"{0}", "{1}"}},
        {"peeling_label_perminute", {"{0}"}},
        {"planter_label_perhour", {"{0}"}},
        {"planter_label_perminute", {"{0}"}},
        {"planter_label_persecond", {"{0}"}},
        {"progress_condition_01", {"{0}", "{1}"}},
        {"reception_desc_remain", {"{0}"}},
        {"reception_desc_timer", {"{0}"}},
        {"shop_label_videoleft", {"{0}"}},
        {"TaskDesc_01", {"{0}"}},
        {"TaskDesc_02", {"{0}", "{1}"}},
        {"TaskDesc_03", {"{0}", "{1}"}},
        {"TaskDesc_04", {"{0}"}},
        {"TaskDesc_05", {"{0}"}},
        {"TaskDesc_06", {"{0}"}},
        {"TaskDesc_07", {"{0}"}},
        {"TaskDesc_08", {"{0}"}},
        {"TaskDesc_09", {"{0}"}},
        {"TaskDesc_10", {"{0}"}},
        {"TaskDesc_11", {"{0}"}},
        {"TaskDesc_12", {"{0}"}},
        {"TaskDesc_13", {"{0}"}},
        {"TaskDesc_number_label", {"{0}", "{1}"}},
    };
    ASSERT_EQ(expected.size(), 43u);
    const auto en = EnglishTexts();
    for (std::string_view key : LangTextKey::All) {
        int stray = 0;
        const auto it = expected.find(std::string(key));
        // A key left out of the map wants an empty list, so a placeholder that turns up in any
        // other text fails as well.
        const std::vector<std::string> want = it == expected.end() ? std::vector<std::string>{} : it->second;
        EXPECT_EQ(Placeholders(en.at(std::string(key)), stray), want) << key;
        EXPECT_EQ(stray, 0) << key;
    }
}

TEST(LangEN, TextsTheCodeReliesOnReadExactly) {
    const auto en = EnglishTexts();
    const std::pair<const char*, const char*> cases[] = {
        {"GE_text_gembuy", "Confirm to spend {0} diamonds to buy {1}"},
        {"GE_text_manager_hire",
         "Hiring {0}, raise up profit and effeciency! And the workers won't be slacking off under manager's "
         "supervising."},
        {"BuffName_harvest_profit", "Logging profit: "},  // a value follows after the blank
        {"BuffName_harvest_worker", "Lumber worker:"},    // a value follows the colon directly
        {"tutorial_free_trial", "Try it for free! "},
        {"forest_label_averagetime", "Current Average Production Time"},
        {"offline_label_offlinetime", "Offline Time: {0} (Max Cumulative: {1}hrs)"},
        {"manager_order_rent", "Trial {0} hours"},
        {"reception_desc_remain", "There are {0} order slots left"},
        {"reception_desc_timer", "{0} seconds before the next automatic order"},
        {"GE_text_needcoin", "Insufficient Coins. Pay with {0} Diamonds anyway?"},
        {"planter_label_speed", "Planting speed:"},
        {"GE_tip_multiprofit", "Profit \u00d7{0}"},
        {"GE_tip_coming_soon", "Coming\u00a0soon.."},  // never broken across lines
        {"lobby_label_loading", "On the way\u2026"},
        {"setting_title", "Settings"},
        {"setting_button_language_english", "English"},
        {"setting_button_language_jianzhong", "简体中文"},
        {"setting_button_language_arabic", "العربية"},
        {"setting_button_language_fanti", "繁體中文"},
    };
    // These comparisons are exact down to blanks and special characters, because callers join
    // values straight onto some of these texts.
    for (const auto& [key, text] : cases) EXPECT_EQ(en.at(key), text) << key;
    // The values fill the placeholders by number: 30 goes to {0} and "Stool" to {1}.
    EXPECT_EQ(StringFormat::Format(en.at("GE_text_gembuy"), 30, std::string("Stool")),
              "Confirm to spend 30 diamonds to buy Stool");
    // Formatting with no values must keep the trailing blank. Were it trimmed, the joined text
    // would read "Logging profit:+10%".
    EXPECT_EQ(StringFormat::Format(en.at("BuffName_harvest_profit")) + "+10%", "Logging profit: +10%");
}

// The four cases are a repeated key, a value that is not a string, an array at the top level and
// an object cut off before its closing brace.
TEST(LangFileTable, DamagedTableTextsAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": "x", "a": "y"})", "\"a\" appears twice"},
        {R"({"a": 3})", "\"a\" is not a text"},
        {R"(["a", "x"])", "not one JSON object"},
        {R"({"a": "x")", "not JSON"},
    };
    for (const auto& [text, reason] : cases) {
        std::unordered_map<std::string, std::string> out;
        std::string error;
        EXPECT_FALSE(LangFileTable::Parse(text, out, error)) << text;
        // Only a piece of the message is looked for, so its wording around that piece may change
        // freely.
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

// Every table file present keeps the form of the English table: the translators' tables are checked here
// as they land (docs/Localization.md lists the rules).
TEST(LangTables, EveryTablePresentKeepsTheEnglishForm) {
    const std::string englishText = ReadFile(LangFolder() / "en.json");
    const std::vector<std::string> order = KeysInOrder(englishText);
    const auto en = EnglishTexts();
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(LangFolder())) {
        // The folder walk includes en.json itself, so the English table goes through the same text
        // checks. Files with another extension are passed over.
        if (entry.path().extension() != ".json") continue;
        ++tables;
        const std::string file = entry.path().filename().string();
        const std::string raw = ReadFile(entry.path());
        std::unordered_map<std::string, std::string> texts;
        std::string error;
        // A table that can't be parsed ends the whole test here, and files the walk has not
        // reached yet stay unchecked in that run.
        ASSERT_TRUE(LangFileTable::Parse(raw, texts, error)) << file << ": " << error;
        // Comparing the full lists catches a missing, an added and a moved key at once.
        EXPECT_EQ(KeysInOrder(raw), order) << file << ": keys differ from en.json or stand in another order";
        for (char32_t c : CodePoints(raw))
            EXPECT_FALSE(IsInvisible(c)) << file << ": U+" << std::hex << static_cast<int>(c)
                                         << " written raw; write it as a \\u escape";
        for (const std::string& key : order) {
            const auto it = texts.find(key);
            if (it == texts.end()) continue;  // reported by the order check
            const std::string& text = it->second;
            const std::string where = file + " " + key;
            EXPECT_FALSE(text.empty()) << where;
            // Only the start is checked, because a blank at the end can be wanted: "Logging
            // profit: " in English ends in one.
            EXPECT_FALSE(!text.empty() && (text[0] == ' ' || text[0] == '\t')) << where << ": leading blank";
            EXPECT_EQ(text.find_first_of("\n\r\t<"), std::string::npos) << where << ": break, tab or tag";
            // Each call resets and fills the counter it is given, and the order in which the two
            // arguments below are evaluated is not fixed. With one shared counter, the English
            // count could overwrite the translation's.
            int stray = 0, englishStray = 0;
            EXPECT_EQ(Placeholders(text, stray), Placeholders(en.at(key), englishStray)) << where;
            EXPECT_EQ(stray, 0) << where << ": a brace outside a placeholder";
            const std::vector<char32_t> cps = CodePoints(text);
            // An empty text gives no code points either, so it is reported both here and as empty
            // above.
            EXPECT_FALSE(cps.empty()) << where << ": not UTF-8";
            for (char32_t c : cps) EXPECT_FALSE(IsNonAsciiDigit(c)) << where << ": digits are ASCII";
            if (key.starts_with("setting_button_language_")) {
                // A language's name stands in its own script in every table, so that a player can
                // find it whatever language is set. It must match the English table byte for byte.
                EXPECT_EQ(text, en.at(key)) << where;
            }
        }
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GE(tables, 1);
}

}  // namespace
