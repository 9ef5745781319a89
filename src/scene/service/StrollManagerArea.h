#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "scene/BaseVarRes.h"
#include "scene/actors/StrollManager.h"

namespace Brenlow::Game {

// The area of a strolling global manager: walks its figure back and forth between two points (offsets
// in the area's frame) along found paths; at each end the figure rests 8 to 11 s (7 times in 10) or plays
// its short work, then walks the next leg. Shown again after a hide, it drops its wait and walks on.
class StrollManagerArea : public BaseVarRes {
public:
    void Start() override { PlayAnimation(); }
    void OnEnable() override;
    // The next leg: the first goes to the end point, then start and end alternate.
    void PlayAnimation();
    void MoveToPosition(Engine::Vector2 worldPos);

    StrollManager* role() const { return m_role.Get(); }
    int posIndex() const { return m_posIndex; }
    Engine::Vector3 StartPoint() const;
    Engine::Vector3 EndPoint() const;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_role", m_role);
        v("m_startPos", m_startPos);
        v("m_endPos", m_endPos);
    }

private:
    void OnArrived();

    Engine::Ref<StrollManager> m_role;
    Engine::Vector2 m_startPos;
    Engine::Vector2 m_endPos;
    int m_posIndex = -1;
};

// The auto-order manager's area, "market_manager_area", shown as the map places it.
class MarketManagerArea : public StrollManagerArea {
public:
    std::string GetResName() const override { return "MarketManagerArea"; }
};

// The offline manager's area, "offline_area", shown while the offline manager is owned.
class OfflineArea : public StrollManagerArea {
public:
    std::string GetResName() const override { return "OfflineArea"; }
};

}  // namespace Brenlow::Game
