#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "scene/BaseVarRes.h"

namespace Engine {
class Transform;
}

namespace Brenlow::Game {

enum class SaveAreaType {
    LogArea = 0,
    TrackArea = 1,
    PeeledLogArea = 2,
    PlankArea = 3,
    StripArea = 4,
    EntrepotArea = 5,
};

// One storage pile: a sprite per stored unit of its shown look up to its capacity, a marker while the
// storage is full, and the stand points where carriers put goods down and pick them up.
class BaseSaveArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "BaseSaveArea"; }

    bool isFull() const { return m_isFull; }
    void isFull(bool full);
    // Shows the first `count` unit sprites of the shown look.
    void OnWoodCountChange(int count);
    // The number of unit sprites of the shown look.
    int GetMaxSaveCount() const;
    int GetCurCount() const { return m_CurCount; }
    Engine::Transform* GetWoodGroup() const;
    SaveAreaType GetSaveAreaType() const { return m_saveAreaType; }
    Engine::Vector3 GetStartPosition() const;
    Engine::Vector3 GetEndPosition() const;
    Engine::Vector2 GetCenterPos() const;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_saveAreaType", m_saveAreaType);
        v("m_centerPos", m_centerPos);
        v("m_startPos", m_startPos);
        v("m_endPos", m_endPos);
        v("m_wood_Groups", m_wood_Groups);
        v("m_warmTf", m_warmTf);
        v("m_GroupIndex", m_GroupIndex);
    }

protected:
    void OnAwake() override;

    SaveAreaType m_saveAreaType = SaveAreaType::LogArea;
    Engine::Vector2 m_centerPos;
    Engine::Vector2 m_startPos;
    Engine::Vector2 m_endPos;
    std::vector<Engine::Ref<Engine::Transform>> m_wood_Groups;
    Engine::Ref<Engine::Transform> m_warmTf;
    int m_GroupIndex = 0;
    int m_CurCount = 0;
    bool m_isFull = false;
};

}  // namespace Brenlow::Game
