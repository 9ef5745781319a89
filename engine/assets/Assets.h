#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

// Why an address load failed; `message` names the address.
struct AssetError {
    std::string address;
    std::string message;
};
using AssetFailed = std::function<void(const AssetError&)>;

// An address load. It keeps what it loaded loaded until released (or until the runtime ends).
class AssetHandle {
public:
    AssetHandle() = default;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const AssetHandle&) const = default;

private:
    friend struct Assets;
    friend class AssetSystem;
    uint64_t id_ = 0;
    uint32_t owner_ = 0;
};

enum class AssetStatus { None, Loading, Succeeded, Failed };

// Loading by address. An address is a path under the asset root: "UI_Prefab/UIShopWindow.prefab" is the
// file assets/UI_Prefab/UIShopWindow.prefab, and a leading "Assets/" is dropped ("Assets/Prefabs/x.prefab"
// is assets/Prefabs/x.prefab). Templates are .prefab and .scene files (JSON, see TemplateLoader.h), texts
// are .json, .txt, .csv and .bytes files; other kinds come with RegisterLoader.
//
// Every load completes on the main thread in the EarlyUpdate of a later frame, never inside the call: the
// success callback gets the asset (a template's root for T = GameObject), or the failure callback gets the
// error, which is also logged. Nothing waits forever.
struct Assets {
    template <class T = Asset>
    static AssetHandle LoadAsync(const std::string& address, std::function<void(std::shared_ptr<T>)> done,
                                 AssetFailed failed = {}) {
        return Start(Kind::One, {address}, Adapt<T>(std::move(done)), std::move(failed), &Fits<T>,
                     AssetTypeName<T>());
    }
    // Every asset of type T at any of the addresses; an address may name a folder (everything under it).
    template <class T = Asset>
    static AssetHandle LoadAllAsync(const std::vector<std::string>& addresses,
                                    std::function<void(std::vector<std::shared_ptr<T>>)> done,
                                    AssetFailed failed = {}) {
        return Start(Kind::All, addresses, AdaptAll<T>(std::move(done)), std::move(failed), &Fits<T>,
                     AssetTypeName<T>());
    }
    // A copy of a template under `parent` (the active scene's root when none), keeping the template's local
    // placement. Fails, without a copy, when the parent is destroyed before the template has loaded.
    static AssetHandle InstantiateAsync(const std::string& address, Transform* parent,
                                        std::function<void(GameObject*)> done, AssetFailed failed = {});
    // Replaces the active scene by a new one holding a copy of the template as its root; objects kept with
    // DontDestroyOnLoad stay. The old scene's objects get their OnDisable and OnDestroy first.
    static AssetHandle LoadSceneAsync(const std::string& address, std::function<void(Scene&)> done = {},
                                      AssetFailed failed = {});

    static AssetStatus Status(AssetHandle handle);
    // Lets go of what the handle loaded; a load still under way is dropped without callbacks.
    static void Release(AssetHandle handle);
    // Destroys an object made by InstantiateAsync and releases its handle; false for other objects.
    static bool ReleaseInstance(GameObject* instance);
    static void ReleaseAll();

    // The file an address names, when it exists.
    static std::optional<std::string> FileOf(const std::string& address);
    // Loads at once (tools and checks); none with the reason in `error`.
    static std::shared_ptr<Asset> LoadNow(const std::string& address, std::string& error);

    // Makes an asset of a file kind; returns none with a reason on failure.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& address, const std::string& file,
                                                        std::string& error)>;
    // `extension` with its dot: ".atlas".
    static void RegisterLoader(const std::string& extension, Loader loader);

private:
    friend class AssetSystem;
    enum class Kind { One, All, Instance, Scene };
    using Erased = std::function<void(std::vector<std::shared_ptr<Asset>>&)>;
    using Filter = bool (*)(const Asset&);

    template <class T>
    static bool Fits(const Asset& a) {
        if constexpr (std::is_same_v<T, Asset>) {
            return true;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return dynamic_cast<const Template*>(&a) != nullptr;
        } else {
            return dynamic_cast<const T*>(&a) != nullptr;
        }
    }
    template <class T>
    static Erased Adapt(std::function<void(std::shared_ptr<T>)> done) {
        return [done = std::move(done)](std::vector<std::shared_ptr<Asset>>& assets) {
            if (done) done(assets.empty() ? nullptr : AssetAs<T>(assets.front()));
        };
    }
    template <class T>
    static Erased AdaptAll(std::function<void(std::vector<std::shared_ptr<T>>)> done) {
        return [done = std::move(done)](std::vector<std::shared_ptr<Asset>>& assets) {
            std::vector<std::shared_ptr<T>> out;
            out.reserve(assets.size());
            for (auto& a : assets) out.push_back(AssetAs<T>(a));
            if (done) done(std::move(out));
        };
    }
    static AssetHandle Start(Kind kind, std::vector<std::string> addresses, Erased done, AssetFailed failed,
                             Filter filter, const char* typeName);
};

}  // namespace Engine
