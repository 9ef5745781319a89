#pragma once

#include "engine/core/Transform.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The guests' desk; its service arrives with the reception control.
class Reception : public BaseVarRes {
public:
    std::string GetResName() const override { return "Reception"; }

    // The tip bubble over the desk, shown for 8 s.
    void ShowTip() { m_tipShowTime = 8.0f; }
    float tipShowTime() const { return m_tipShowTime; }
    // Where a guest stands at the table.
    Engine::Vector3 GetTableTargetPosition() const { return transform()->position(); }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }

private:
    float m_tipShowTime = 0.0f;
};

}  // namespace Brenlow::Game
