#include "core/ResUtility.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/io/Log.h"

namespace Brenlow::UI {

namespace {
void EngineLoad(const std::string& address, ResUtility::AddressDone done) {
    auto shared = std::make_shared<ResUtility::AddressDone>(std::move(done));
    Engine::Assets::LoadAsync<Engine::Asset>(
        address, [shared](std::shared_ptr<Engine::Asset> asset) { (*shared)(std::move(asset), ""); },
        [shared](const Engine::AssetError& e) { (*shared)(nullptr, e.message); });
}
ResUtility::AddressLoader& Loader() {
    static ResUtility::AddressLoader loader = EngineLoad;
    return loader;
}
std::string& Guard() {
    static std::string key;
    return key;
}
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

void ResUtility::GuardedLoad(const std::string& key, const std::string& address, ErasedComplete complete,
                             LoadError error, const char* typeName) {
    if (key == Guard()) return;  // the same template is already on its way
    Guard() = key;
    auto finish = [complete = std::move(complete), error = std::move(error), address, typeName](
                      std::shared_ptr<Engine::Asset> asset, const std::string& failure) {
        std::string why = failure;
        if (why.empty() && !complete(asset)) {
            why = address + " is not a " + typeName;
            Engine::Log::Error(why);
        }
        if (!why.empty() && error) error(LoadFailure{why});
        Guard().clear();
    };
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

void ResUtility::Fail(const std::string& name, const std::string& why, std::string* error) {
    std::string message = name + " " + why;
    Engine::Log::Error(message);
    if (error) *error = std::move(message);
}

std::string ResUtility::RowLabel(const Engine::Json::Value& row, size_t index) {
    std::string label = "row " + std::to_string(index + 1);
    if (row.is_object()) {
        for (const char* key : {"id", "key", "level"}) {
            auto it = row.find(key);
            if (it != row.end() && it->is_number_integer()) {
                label += " (" + std::string(key) + " " + std::to_string(it->get<long long>()) + ")";
                break;
            }
        }
    }
    return label;
}

}  // namespace Brenlow::UI
