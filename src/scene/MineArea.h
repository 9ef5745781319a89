#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// A mineral cave: its cave row and its place in the cave order.
class MineArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "MineArea"; }
    int GetConfigId() const override { return m_configId; }
    int GetSortId() const { return m_sortId; }
    // The cave's unlock progress: shown or hidden, with the orders done and the orders asked.
    void UpOrderProgress(bool active, int cur, int count) {
        m_progressShown = active;
        m_progressCur = cur;
        m_progressCount = count;
    }
    bool progressShown() const { return m_progressShown; }
    int progressCur() const { return m_progressCur; }
    int progressCount() const { return m_progressCount; }
    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_configId", m_configId);
        v("m_sortId", m_sortId);
    }

protected:
    int m_configId = 0;
    int m_sortId = 1;
    bool m_progressShown = false;
    int m_progressCur = 0;
    int m_progressCount = 0;
};

}  // namespace Brenlow::Game
