#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/LoadUtil.h"
#include "core/PathConstant.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

// Loads the scene dialog template `name` and makes one under the parent at the world point, handing its
// component T to the callback. A template that cannot be loaded, or a parent gone by the time it has,
// makes nothing and never calls back.
template <class T>
void SpawnDialog(const std::string& name, Engine::Transform* parent, Engine::Vector3 worldPos,
                 std::function<void(T*)> callback) {
    Quorvel::Util::LoadUtil::LoadRes<Engine::Template>(
        Brenlow::HomeUI::PathConstant::GetDialogPath(name),
        [parent = Engine::Ref<Engine::Transform>(parent), worldPos,
         callback = std::move(callback)](std::shared_ptr<Engine::Template> t) {
            if (!t || !parent) return;
            Engine::GameObject* go = t->Instantiate(parent.Get());
            go->transform()->SetPosition(worldPos);
            T* made = go->GetComponent<T>();
            if (callback && made) callback(made);
        });
}

}  // namespace Brenlow::Game
