/*
 * Forwards loads by address to Engine::Assets and keeps the handles of InstantiateAsync in one
 * shared list, which ReleaseAllRes walks; scene loads stay out of it.
 */
#include "core/LoadUtil.h"

namespace Quorvel::Util {

std::vector<Engine::AssetHandle>& LoadUtil::handleList() {
    // Built on the first call, so a load started during static initialisation finds it ready.
    static std::vector<Engine::AssetHandle> handles;
    return handles;
}

void LoadUtil::InstantiateAsync(const std::string& address, Engine::Transform* parent,
                                std::function<void(Engine::GameObject*)> complete, LoadError error) {
    Keep(Engine::Assets::InstantiateAsync(address, parent, std::move(complete), std::move(error)));
}

void LoadUtil::LoadScene(const std::string& address, std::function<void(Engine::Scene&)> complete,
                         LoadError error) {
    Engine::Assets::LoadSceneAsync(address, std::move(complete), std::move(error));
}

Engine::AssetHandle LoadUtil::LoadScene(const std::string& address) {
    return Engine::Assets::LoadSceneAsync(address);
}

bool LoadUtil::ReleaseInstance(Engine::GameObject* instance) {
    return Engine::Assets::ReleaseInstance(instance);
}

void LoadUtil::ReleaseAllRes() {
    // Entries stay listed, so a later call meets the same handles again and skips those at None.
    for (const auto& h : handleList())
        if (Engine::Assets::Status(h) != Engine::AssetStatus::None) Engine::Assets::Release(h);
}

}  // namespace Quorvel::Util
