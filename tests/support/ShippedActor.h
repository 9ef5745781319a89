#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TestSupport {

// An instance of a shipped template ("Prefabs/role/car/LogTruck.prefab") at a world point, as its
// component T; none (a test failure) when the template or the component is missing.
template <class T>
T* SpawnShipped(const std::string& address, Engine::Vector3 at = {}, Engine::Transform* parent = nullptr) {
    std::string error;
    auto t = std::dynamic_pointer_cast<Engine::Template>(Engine::Assets::LoadNow(address, error));
    if (!t) {
        ADD_FAILURE() << address << ": " << error;
        return nullptr;
    }
    Engine::GameObject* go = t->Instantiate(parent);
    go->transform()->SetPosition(at);
    T* c = go->GetComponent<T>();
    if (!c) ADD_FAILURE() << address << " has no component of the kind asked for";
    return c;
}

// The clip playing on track 0, or "" when none.
inline std::string CurrentClip(Engine::SkeletonAnimation* s) {
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && !e->isEmpty() ? e->animationName() : std::string();
}

}  // namespace TestSupport
