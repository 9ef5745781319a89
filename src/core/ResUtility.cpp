/*
 * Loads UI templates by address, one guarded request at a time per key, and supplies the error
 * texts for configuration reading. GuardedLoad stores the key, passes the address to the current
 * loader, and clears the key once the result has been delivered. The loader and the key are shared
 * static state, and the key is also cleared when a runtime ends. When a table text does not parse,
 * FailingRow parses it a second time to find the row, which RowLabel then names.
 */
#include "core/ResUtility.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/json/Json.h"

namespace Brenlow::UI {

namespace {
// The success and failure callbacks each need `done`, so both hold the same shared copy instead of
// moving it twice.
void EngineLoad(const std::string& address, ResUtility::AddressDone done) {
    auto shared = std::make_shared<ResUtility::AddressDone>(std::move(done));
    Engine::Assets::LoadAsync<Engine::Asset>(
        address, [shared](std::shared_ptr<Engine::Asset> asset) { (*shared)(std::move(asset), ""); },
        [shared](const Engine::AssetError& e) { (*shared)(nullptr, e.message); });
}
// Built on first use, so a caller running during static initialisation still finds the engine
// loader in place.
ResUtility::AddressLoader& Loader() {
    static ResUtility::AddressLoader loader = EngineLoad;
    return loader;
}
std::string& Guard() {
    static std::string key;
    return key;
}
// A load under way when its runtime ended never calls back: the next runtime starts with none.
const Engine::Runtime::StaticReset resetGuard{[] { Guard().clear(); }};
}  // namespace

void ResUtility::SetAddressLoader(AddressLoader loader) {
    Loader() = std::move(loader);
}

void ResUtility::UseEngineLoader() {
    Loader() = EngineLoad;
}

std::string ResUtility::UIResourceAddress(const std::string& key) {
    return "UI_Prefab/" + key + ".prefab";
}

std::string ResUtility::UIItemAddress(const std::string& key) {
    return "UI_Item/" + key + ".prefab";
}

const std::string& ResUtility::LoadingKey() {
    return Guard();
}

void ResUtility::ResetGuard() {
    Guard().clear();
}

// Takes the completion with its type erased, so one body serves every template type; `typeName` is
// needed just for the error text.
void ResUtility::GuardedLoad(const std::string& key, const std::string& address, ErasedComplete complete,
                             LoadError error, const char* typeName) {
    // Dropped without calling `complete` or `error`, so a caller must not wait for an answer to a
    // repeated request.
    if (key == Guard()) return;  // the same template is already on its way
    Guard() = key;
    // Owns copies of all it needs, since the loader may call it long after GuardedLoad has
    // returned.
    auto finish = [complete = std::move(complete), error = std::move(error), address, typeName](
                      std::shared_ptr<Engine::Asset> asset, const std::string& failure) {
        std::string why = failure;
        // An asset that arrives but is not of the requested type is turned into a failure here, so
        // `error` hears of it too.
        if (why.empty() && !complete(asset)) {
            why = address + " is not a " + typeName;
            Engine::Log::Error(why);
        }
        if (!why.empty() && error) error(LoadFailure{why});
        // Cleared after the callbacks, so a request for the same key made from inside one of them
        // is still dropped.
        Guard().clear();
    };
    // An empty loader would throw when called; finishing by hand reports the failure and releases
    // the key.
    if (!Loader()) {
        finish(nullptr, "no asset loader for " + address);
        return;
    }
    Loader()(address, std::move(finish));
}

std::optional<std::string> ResUtility::ReadConfigText(const std::string& name, std::string* error) {
    auto text = Engine::Resources::LoadText("Configs/" + name);
    if (!text) Fail(name, "not found", error);
    return text;
}

// Logs first, because the message is then moved into `error`, which may be null when the caller
// wants no text.
void ResUtility::Fail(const std::string& name, const std::string& why, std::string* error) {
    std::string message = name + " " + why;
    Engine::Log::Error(message);
    if (error) *error = std::move(message);
}

std::string ResUtility::FailingRow(const std::string& text) {
    // Parse again, following the rows: a table is an array (depth 0) of row objects (depth 1) whose
    // members sit at depth 2. The parse throws where the first one did.
    size_t rows = 0;                                           // rows finished before the failing one
    bool inRow = false;                                        // the parse stopped inside a row object
    std::string member;                                        // the row's member being read
    Engine::Json::Value seen = Engine::Json::Value::object();  // the row's id, key or level so far
    // For [{"id":1},{"id":1004,"costTime":oops}] the parse stops with rows 1, id 1004 and member
    // costTime, giving "row 2 (id 1004): costTime: ".
    auto follow = [&](int depth, nlohmann::json::parse_event_t event, Engine::Json::Value& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth == 1 && event == Event::object_start) {
            inRow = true;
            member.clear();
            // Each row starts empty, or an error in it could carry the id of the row before.
            seen = Engine::Json::Value::object();
        } else if (depth == 1 &&
                   (event == Event::object_end || event == Event::array_end || event == Event::value)) {
            ++rows;
            inRow = false;
        } else if (depth == 2 && event == Event::key) {
            member = parsed.get<std::string>();
        } else if (depth == 2 &&
                   (event == Event::value || event == Event::object_end || event == Event::array_end)) {
            // These are the members RowLabel looks for; the rest of the row is not needed to name
            // it.
            if (member == "id" || member == "key" || member == "level") seen[member] = parsed;
            member.clear();  // between members
        }
        // True keeps the parsed element; the callback watches the parse and filters nothing.
        return true;
    };
    try {
        Engine::Json::Value ignored = Engine::Json::Value::parse(text, follow);
    } catch (const nlohmann::json::exception&) {
        // Outside a row object there is no row to blame, for example when the closing bracket of
        // the table is missing.
        if (!inRow) return "";
        return RowLabel(seen, rows) + ": " + (member.empty() ? "" : member + ": ");
    }
    return "";
}

std::string ResUtility::RowLabel(const Engine::Json::Value& row, size_t index) {
    std::string label = "row " + std::to_string(index + 1);
    if (row.is_object()) {
        for (const char* key : {"id", "key", "level"}) {
            auto it = row.find(key);
            // A member that is not an integer is passed over for the next: a text id beside level
            // 3 gives "(level 3)".
            if (it != row.end() && it->is_number_integer()) {
                label += " (" + std::string(key) + " " + std::to_string(it->get<long long>()) + ")";
                break;
            }
        }
    }
    return label;
}

}  // namespace Brenlow::UI
