#include "core/ResUtility.h"

#include "engine/assets/Resources.h"
#include "engine/io/Log.h"

namespace Brenlow::UI {

namespace {
ResUtility::AddressLoader& Loader() {
    static ResUtility::AddressLoader loader;
    return loader;
}
std::string& Guard() {
    static std::string key;
    return key;
}
}  // namespace

void ResUtility::SetAddressLoader(AddressLoader loader) { Loader() = std::move(loader); }

std::string ResUtility::UIResourceAddress(const std::string& key) { return "UI_Prefab/" + key + ".prefab"; }

std::string ResUtility::UIItemAddress(const std::string& key) { return "UI_Item/" + key + ".prefab"; }

const std::string& ResUtility::LoadingKey() { return Guard(); }

void ResUtility::ResetGuard() { Guard().clear(); }

void ResUtility::GuardedLoad(const std::string& key, const std::string& address, ErasedComplete complete,
                             LoadError error) {
    if (key == Guard()) return;  // the same template is already on its way
    Guard() = key;
    auto finish = [complete = std::move(complete), error = std::move(error)](std::shared_ptr<void> asset,
                                                                             const std::string& failure) {
        if (failure.empty()) {
            if (complete) complete(std::move(asset));
        } else if (error) {
            error(LoadFailure{failure});
        }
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
