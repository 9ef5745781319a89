#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// A mineral cave: its cave row and its place in the cave order.
class MineArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "MineArea"; }
    int GetConfigId() const override { return m_configId; }
    int GetSortId() const { return m_sortId; }
    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_configId", m_configId);
        v("m_sortId", m_sortId);
    }

protected:
    int m_configId = 0;
    int m_sortId = 1;
};

}  // namespace Brenlow::Game
