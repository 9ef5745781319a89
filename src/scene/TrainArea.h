#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The mineral train's station: tappable, always keyed as the one train area, and the two ends of the
// train car's track.
class TrainArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "TrainArea"; }
    void OnAwake() override;

    // The loading place, where the car stands while an order runs, then the far point it goes to.
    std::array<Engine::Vector3, 2> GetMineCarTruckPath() const;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_maxCarStartPos", m_maxCarStartPos);
        v("m_maxCarEndPos", m_maxCarEndPos);
    }

private:
    Engine::Vector2 m_maxCarStartPos;
    Engine::Vector2 m_maxCarEndPos;
};

}  // namespace Brenlow::Game
