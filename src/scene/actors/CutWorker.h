#pragma once

#include <string>

#include "scene/actors/FactoryWorker.h"

namespace Brenlow::Game {

enum class CutWorkerDoType {
    Idle = 0,
    Run = 1,
    CarryRun = 2,
    CarryIdle = 3,
    PutDown = 4,
    PutUp = 5,
    Cutting = 6,
    Sleep = 7,
    daydream = 8,
    rest = 9,
    stuck = 10,
    thirsty = 11,
    whistle = 12,
    Angry = 13,
};

// What a cutting worker holds: a peeled log on its way in, or the machine's product.
enum class CutWorkerGood { LogWood = 0, Plank = 1, Strip = 2 };

// One of the two workers of a saw: the fixed one stands at the machine and cuts, the mobile one carries
// between the machine and the piles and cuts beside it. The clips follow the action, the good, the role
// and the machine's look (the worker's level).
//
//   worker->SetWorkerDoType(CutWorkerGood::Plank, CutWorkerDoType::PutUp, false, [&] { Carry(); });
class CutWorker : public FactoryWorker {
public:
    std::string GetResName() const override { return "CutWorker"; }

    // Nothing at level 0 (not even remembered). Otherwise remembered, at time scale 1, and played with
    // the clip of the action; the callback runs when that clip completes.
    void SetWorkerDoType(CutWorkerGood good, CutWorkerDoType action, bool loop,
                         Quorvel::Delegate::OnCallback<> onCallback);
    // The action, looping, then the path walk to the point.
    void RunToPosition(CutWorkerGood good, CutWorkerDoType action, Engine::Vector3 worldPos,
                       Quorvel::Delegate::OnCallback<> onCallback);
    CutWorkerGood good() const { return m_CutWorkerGood; }
    CutWorkerDoType doType() const { return static_cast<CutWorkerDoType>(m_WorkerDoType); }

    // The clip of an action for a role at a level; empty where it plays none.
    static std::string ActionClip(CutWorkerGood good, CutWorkerDoType action, bool fixedPos, int level);

protected:
    void ReapplyAction() override;
    std::string MoodClip(int moodAction, int state) const override;
    float BaseMoveSpeed() const override;
    const OrderedMap<int, int>& MoodTable() const override;
    bool OutWardKeepsLoop() const override { return true; }

    CutWorkerGood m_CutWorkerGood = CutWorkerGood::LogWood;
};

}  // namespace Brenlow::Game
