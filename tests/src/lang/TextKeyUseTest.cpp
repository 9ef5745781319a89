/*
 * Reads the project's own source, template and configuration files from disk and checks the text
 * keys named there against one set built from LangTextKey::All. C++ sources go through regular
 * expressions in KeysNamedIn, while templates and configuration tables are parsed as JSON and
 * searched by Walk. FilesUnder and ReadFile supply both routes. The last test runs the source scan
 * on a fixed snippet, so a change to the patterns can be judged without the real tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lang/LangTextKey.h"

// Every text key that the code, the templates and the configuration name is one of the keys of the
// tables, so the missing-text marker never shows in play. (The constants of LangTextKey are checked by the
// compiler; these are the keys written as text.)
namespace {

namespace fs = std::filesystem;

// BRENLOW_ASSET_ROOT has to end in the assets folder's name without a trailing slash: parent_path
// of "x/assets" is "x", but of "x/assets/" it is "x/assets", and the paths built below would miss.
const fs::path kRoot = fs::path(BRENLOW_ASSET_ROOT).parent_path();

const std::set<std::string>& Keys() {
    static const std::set<std::string> keys(LangTextKey::All.begin(), LangTextKey::All.end());
    return keys;
}

// A file that can't be opened comes back as an empty string. The JSON tests then stop at their
// is_discarded check, because empty text doesn't parse.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Extensions are compared with their dot and by case. The order of the result is whatever the
// directory iterator gives.
std::vector<fs::path> FilesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    return files;
}

// The key-shaped string literals handed to a text lookup, a label, a floating tip or the rules' tip, and
// every literal naming a tutorial text.
std::vector<std::string> KeysNamedIn(const std::string& source) {
    // The second group runs to the next semicolon, across line breaks and nested calls, so a key
    // on the line after the bracket is still found.
    static const std::regex call(
        R"re(\b(GetText|HasTextKey|SetLabelKey|ShowWarm|ShowWarmTip|ShowTip)\s*\(([^;]*))re");
    // At least one underscore followed by a letter or digit is required, so "GE_title_tip"
    // matches, while "" and the unfinished prefix "ManagerName_" don't. The re delimiter is needed
    // because the pattern itself contains a bracket followed by a quote.
    static const std::regex literal(R"re("([A-Za-z]+(?:_[A-Za-z0-9]+)+)")re");
    static const std::regex tutorial(R"re("(tutorial_[A-Za-z0-9_]*)")re");
    std::vector<std::string> keys;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        const std::string args = (*it)[2];
        for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l)
            keys.push_back((*l)[1]);
    }
    // This pass ignores calls, so a tutorial key given to GetText is listed twice, which a
    // membership check doesn't mind.
    for (std::sregex_iterator it(source.begin(), source.end(), tutorial), end; it != end; ++it)
        keys.push_back((*it)[1]);
    return keys;
}

// Walks a JSON tree, calling `visit` with each member name and value.
template <class F>
void Walk(const nlohmann::json& j, F&& visit) {
    // The visitor also gets the object that holds the member, so it can look at siblings. Array
    // elements have no name and are only descended into.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            visit(it.key(), it.value(), j);
            Walk(it.value(), visit);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) Walk(v, visit);
    }
}

TEST(TextKeyUse, KeysTheCodeNamesAreInTheTables) {
    int named = 0;
    for (const fs::path& file : FilesUnder(kRoot / "src", {".h", ".cpp"})) {
        if (file.filename() == "LangTextKey.h") continue;
        for (const std::string& key : KeysNamedIn(ReadFile(file))) {
            ++named;
            EXPECT_TRUE(Keys().contains(key)) << fs::relative(file, kRoot).string() << ": \"" << key << "\"";
        }
    }
    // Without this, a pattern that no longer matched anything would let the loop pass unnoticed.
    EXPECT_GT(named, 0);
}

TEST(TextKeyUse, KeysTheTemplatesNameAreInTheTables) {
    for (const fs::path& file : FilesUnder(kRoot / "assets", {".prefab", ".scene"})) {
        const nlohmann::json tree = nlohmann::json::parse(ReadFile(file), nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << file;
        Walk(tree, [&](const std::string& name, const nlohmann::json& value, const nlohmann::json& owner) {
            // In {"type": "ResText", "fields": {"ResName": "GE_title_tip"}} the type sits beside
            // "fields", not inside it, hence the look at the owner.
            if (name != "fields" || !value.is_object() || owner.value("type", "") != "ResText") return;
            const std::string key = value.value("ResName", "");
            EXPECT_TRUE(key.empty() || Keys().contains(key))
                << fs::relative(file, kRoot).string() << ": " << key;
        });
    }
}

TEST(TextKeyUse, KeysTheConfigurationNamesAreInTheTables) {
    // The text-key fields of the configuration records; an empty one names no text.
    const std::set<std::string> textFields = {"nameKey",
                                              "descKey",
                                              "labelKey",
                                              "itemNameKey",
                                              "itemDescKey",
                                              "taskDescKey",
                                              "descCurrentValueKey",
                                              "descNextLevelKey"};
    int named = 0;
    for (const fs::path& file : FilesUnder(kRoot / "assets" / "Configs", {".json"})) {
        const nlohmann::json table = nlohmann::json::parse(ReadFile(file), nullptr, false);
        ASSERT_FALSE(table.is_discarded()) << file;
        Walk(table, [&](const std::string& name, const nlohmann::json& value, const nlohmann::json&) {
            if (!textFields.contains(name) || !value.is_string() || value.get<std::string>().empty()) return;
            ++named;
            EXPECT_TRUE(Keys().contains(value.get<std::string>()))
                << file.filename().string() << " " << name << ": " << value.get<std::string>();
        });
    }
    EXPECT_GT(named, 500);
}

TEST(TextKeyUse, TheScanFindsKeysWhereverTheyAreHandedOver) {
    const std::string source = R"(
        title->SetText(LangTextManager::GetText("GE_title_tip"));
        if (LangTextManager::HasTextKey("ManagerName_" + id)) {}
        label->SetLabelKey(
            "setting_titel");
        prefabs->ShowWarmTip(parent, pos, "GE_tip_full", "", true, nullptr);
        dialogs = {"tutorial_start_01"};
        AudioManager::PlayAudioFromKey("GE_click");
    )";
    // Call arguments come first and tutorial literals last, whatever their order in the source.
    // "GE_click" is absent because PlayAudioFromKey isn't among the calls looked for.
    EXPECT_EQ(KeysNamedIn(source), (std::vector<std::string>{"GE_title_tip", "setting_titel", "GE_tip_full",
                                                             "tutorial_start_01"}));
}

}  // namespace
