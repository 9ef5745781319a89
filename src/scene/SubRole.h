#pragma once

#include "engine/core/Object.h"
#include "scene/BaseRole.h"

namespace Brenlow::Game {

// A part of an actor's object that stands for its main character when it is tapped.
class SubRole : public BaseRole {
public:
    BaseRole* GetMainRole() const { return m_mainRole.Get(); }
    std::string GetResName() const override { return "SubRole"; }
    void OnAwake() override;

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_mainRole", m_mainRole);
    }

private:
    Engine::Ref<BaseRole> m_mainRole;
};

}  // namespace Brenlow::Game
