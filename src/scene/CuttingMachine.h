#pragma once

#include "engine/core/Object.h"
#include "scene/FactoryMachine.h"
#include "scene/actors/CutWorker.h"

namespace Brenlow::Game {

// A saw: peeled logs go in, planks or strips come out. The horizontal and the vertical saw are twins
// that differ only in their tag, configuration id, the good their workers hold at the machine and how
// many looks play the work sound; unlike the peeling machine, the saw sets its workers' actions itself
// when it works, goes idle, takes a log and shows the stuck bubble.
class CuttingMachine : public FactoryMachine {
public:
    // The good the machine gives its own workers.
    virtual CutWorkerGood GetGood() const = 0;

    CutWorker* GetFixCutWorker() const { return m_cutWorker.Get(); }
    CutWorker* GetDyCutWorker() const { return m_cutWorkerDy.Get(); }
    FactoryWorker* FixedWorker() const override { return m_cutWorker.Get(); }
    FactoryWorker* MobileWorker() const override { return m_cutWorkerDy.Get(); }

    template <class V>
    void Fields(V& v) {
        FactoryMachine::Fields(v);
        v("m_cutWorker", m_cutWorker);
        v("m_cutWorkerDy", m_cutWorkerDy);
    }

protected:
    Engine::Vector2 FixedWorkerAnchor(int look) const override;
    void OnWorkStarted(bool isLoop) override;
    void OnWentIdle(bool isLoop) override;
    void OnPutDownStarted() override;
    void SetWorkersStuck(bool angry) override;

    Engine::Ref<CutWorker> m_cutWorker;
    Engine::Ref<CutWorker> m_cutWorkerDy;
};

}  // namespace Brenlow::Game
