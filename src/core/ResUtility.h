#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonFwd.h"

namespace Brenlow::UI {

// Why an address load failed.
struct LoadFailure {
    std::string message;
};

// Loads window and list-item templates for the UI, and reads the JSON configuration texts.
//
// The two guarded address loads share one remembered key: a request whose key equals that of the
// latest unfinished request is dropped without any callback; every guarded completion clears the key.
class ResUtility {
public:
    template <class T>
    using LoadComplete = std::function<void(std::shared_ptr<T>)>;
    using LoadError = std::function<void(const LoadFailure&)>;

    // Starts an address load and later calls `done` exactly once: with the asset and an empty failure
    // text, or with a failure text. The engine's asset system by default; tests may put another in.
    using AddressDone = std::function<void(std::shared_ptr<Engine::Asset> asset, const std::string& failure)>;
    using AddressLoader = std::function<void(const std::string& address, AddressDone done)>;
    static void SetAddressLoader(AddressLoader loader);
    static void UseEngineLoader();

    // Guarded load of the window template "UI_Prefab/{key}.prefab".
    template <class T>
    static void LoadUIResource(const std::string& key, LoadComplete<T> complete, LoadError error) {
        GuardedLoad(key, UIResourceAddress(key), Forward<T>(std::move(complete)), std::move(error),
                    Engine::AssetTypeName<T>());
    }
    // Guarded load of the list-item template "UI_Item/{key}.prefab".
    template <class T>
    static void LoadUIItem(const std::string& key, LoadComplete<T> complete, LoadError error) {
        GuardedLoad(key, UIItemAddress(key), Forward<T>(std::move(complete)), std::move(error),
                    Engine::AssetTypeName<T>());
    }

    // Immediate read of the built-in template "UIPrefab/" + name; none when there is none.
    template <class T>
    static std::shared_ptr<T> LoadUIResource(const std::string& name) {
        return Engine::Resources::Load<T>("UIPrefab/" + name);
    }
    // Immediate read of the built-in item template "UIPrefab/Item/" + name; none when there is none.
    template <class T>
    static std::shared_ptr<T> LoadItemResource(const std::string& name) {
        return Engine::Resources::Load<T>("UIPrefab/Item/" + name);
    }
    // No operation fills the list of handles, so there is nothing to let go of.
    static void ReleaseAllRes() {}

    static std::string UIResourceAddress(const std::string& key);
    static std::string UIItemAddress(const std::string& key);
    // Key of the guarded load under way; empty when none.
    static const std::string& LoadingKey();
    // Forgets the remembered key (tests and a full reload only).
    static void ResetGuard();

    // Reads the built-in text "Configs/" + name and maps its JSON onto T. A table (std::vector) is
    // mapped row by row so that a failure names the row. On failure: none, with the reason in `error`.
    // These two are defined in core/ResUtilityJson.h, which the readers of configuration texts include.
    template <class T>
    static std::optional<T> ReadResourcesCfg(const std::string& name, std::string* error = nullptr);
    // The same for a text at hand, `name` naming it in errors.
    template <class T>
    static std::optional<T> ParseResourcesCfg(const std::string& name, const std::string& text,
                                              std::string* error = nullptr);

private:
    // Hands the asset on as a T; false when it is not one.
    using ErasedComplete = std::function<bool(const std::shared_ptr<Engine::Asset>&)>;
    static void GuardedLoad(const std::string& key, const std::string& address, ErasedComplete complete,
                            LoadError error, const char* typeName);
    template <class T>
    static ErasedComplete Forward(LoadComplete<T> complete) {
        return [complete = std::move(complete)](const std::shared_ptr<Engine::Asset>& asset) {
            auto typed = Engine::AssetAs<T>(asset);
            if (!typed) return false;
            if (complete) complete(std::move(typed));
            return true;
        };
    }

    static std::optional<std::string> ReadConfigText(const std::string& name, std::string* error);
    static void Fail(const std::string& name, const std::string& why, std::string* error);
    // Names one row of a table in an error: its position (from 1) and its id or level when it has one.
    static std::string RowLabel(const Engine::Json::Value& row, size_t index);
    // For a table text that does not parse: the row and member the parse stopped in
    // ("row 3 (id 1004): costTime: "), or "" when it stopped outside the rows.
    static std::string FailingRow(const std::string& text);
};

}  // namespace Brenlow::UI
