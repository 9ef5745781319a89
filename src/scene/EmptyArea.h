#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

enum class AreaType { None = 0, Factory = 1 };

// An empty plot of the map; a factory plot shows its first marker.
class EmptyArea : public BaseVarRes {
public:
    AreaType GetAreaType() const { return m_AreaType; }
    // The marker of a factory plot, else none.
    Engine::Transform* GetTargetArea() const;

    std::string GetResName() const override { return "EmptyArea"; }
    int GetConfigId() const override { return 0; }
    void OnAwake() override { RefreshArea(); }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_AreaType", m_AreaType);
        v("m_Transforms", m_Transforms);
    }

private:
    void RefreshArea();

    AreaType m_AreaType = AreaType::None;
    std::vector<Engine::Ref<Engine::Transform>> m_Transforms;
};

}  // namespace Brenlow::Game
