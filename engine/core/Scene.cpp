/*
 * Destroys owned roots where GameObject is a complete type, and lists them by appending.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& r : roots_) out.push_back(r.get());
}

}  // namespace Engine
