/*
 * Loads a language's JSON file into a hash map when the table is built and answers lookups from
 * that map. The constructor reads the file and hands its text to Parse, which fills the map or
 * gives a reason. GetText returns a pointer into the map, which stays valid as long as the table
 * does, since nothing changes the map after construction.
 */
#include "lang/LangFileTable.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/io/Log.h"

namespace Brenlow::Res {

LangFileTable::LangFileTable(std::string tableCode) : code(std::move(tableCode)) {
    const std::string path = FilePath(code);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    std::string error;
    if (!text)
        error = "the file is missing";
    else if (Parse(*text, langMap, error))
        return;
    // Parse may have stored some rows before it met a value that is not a text, so they are
    // dropped here.
    langMap.clear();
    Engine::Log::Error("language table " + path + ".json: " + error);
}

const std::string* LangFileTable::GetText(const std::string& key) const {
    auto it = langMap.find(key);
    return it == langMap.end() ? nullptr : &it->second;
}

bool LangFileTable::HasText(const std::string& key) const {
    return langMap.contains(key);
}

std::string LangFileTable::FilePath(std::string_view tableCode) {
    return "Lang/" + std::string(tableCode);
}

bool LangFileTable::Parse(const std::string& text, std::unordered_map<std::string, std::string>& out,
                          std::string& error) {
    // The reader keeps the last of two equal keys; a table must not hold one twice, so keys are
    // gathered as they are read.
    std::unordered_set<std::string> seen;
    std::string duplicate;
    auto onEvent = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        // Depth 1 is a key of the outer object; keys of nested objects lie deeper and are not
        // gathered. For {"a":"x","a":"y"} the second insert fails and "a" is reported.
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && duplicate.empty() &&
            !seen.insert(parsed.get<std::string>()).second)
            duplicate = parsed.get<std::string>();
        // Returning false would drop the element from the parsed result.
        return true;
    };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text, onEvent);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "not one JSON object of key and text pairs";
        return false;
    }
    if (!duplicate.empty()) {
        error = "the key \"" + duplicate + "\" appears twice";
        return false;
    }
    out.clear();
    out.reserve(root.size());
    for (auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            error = "the value of \"" + key + "\" is not a text";
            return false;
        }
        out.emplace(key, value.get<std::string>());
    }
    return true;
}

}  // namespace Brenlow::Res
