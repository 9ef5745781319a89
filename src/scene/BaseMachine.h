#pragma once

#include <cstdint>

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// A production machine: idle or working, its construction look and its construction countdown.
class BaseMachine : public BaseVarRes {
public:
    static constexpr int CuttingWoodH = 230001;
    static constexpr int CuttingWoodV = 230002;

    int GetSortId() const { return m_sortId; }

    virtual void FixWorkState(bool /*doing*/, bool /*isLoop*/,
                              Quorvel::Delegate::OnCallback<> /*onCallback*/) {}
    virtual void FixBuildState(bool /*show*/, bool /*building*/,
                               Quorvel::Delegate::OnCallback<> /*onCallback*/) {}
    virtual void FixTimeDownState(bool /*show*/, int64_t /*cur*/, int64_t /*count*/) {}

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_sortId", m_sortId);
    }

protected:
    int m_sortId = 1;
};

}  // namespace Brenlow::Game
