#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Quorvel::Util {

// Loads by address for the scene side: the map, map-object templates, adornments and small dialogs.
// Every load completes on a later frame on the main thread: the completion with the result, or the error
// callback (when one is given) with the failure; a failure without one ends silently. The handles of
// LoadRes, LoadResAll and InstantiateAsync are kept, so what they loaded stays loaded.
struct LoadUtil {
    template <class T>
    using LoadComplete = std::function<void(std::shared_ptr<T>)>;
    using LoadError = Engine::AssetFailed;

    // Handles started by LoadRes, LoadResAll and InstantiateAsync, in start order; never shortened.
    static std::vector<Engine::AssetHandle>& handleList();

    template <class T>
    static void LoadRes(const std::string& address, LoadComplete<T> complete, LoadError error = {}) {
        Keep(Engine::Assets::LoadAsync<T>(address, std::move(complete), std::move(error)));
    }
    // Every asset of type T under any of the addresses, as one list; no per-asset callback.
    template <class T>
    static void LoadResAll(const std::vector<std::string>& addresses,
                           std::function<void(std::vector<std::shared_ptr<T>>)> complete,
                           LoadError error = {}) {
        Keep(Engine::Assets::LoadAllAsync<T>(addresses, std::move(complete), std::move(error)));
    }
    // A copy of the template under `parent`, keeping the template's local placement.
    static void InstantiateAsync(const std::string& address, Engine::Transform* parent,
                                 std::function<void(Engine::GameObject*)> complete, LoadError error = {});
    // Replaces the current scene by the one at the address (single mode, activated when loaded).
    static void LoadScene(const std::string& address, std::function<void(Engine::Scene&)> complete,
                          LoadError error);
    static Engine::AssetHandle LoadScene(const std::string& address);
    // Releases an object made by InstantiateAsync; true when the asset system knew it.
    static bool ReleaseInstance(Engine::GameObject* instance);
    // Releases every kept handle that is still valid; the list itself stays as it is.
    static void ReleaseAllRes();
    template <class T>
    static void OnDownloadQuestionsCategoryComplete(const T&) {}

private:
    static void Keep(Engine::AssetHandle handle) { handleList().push_back(handle); }
};

}  // namespace Quorvel::Util
