#pragma once

#include <string>

#include "scene/actors/FactoryWorker.h"

namespace Brenlow::Game {

enum class PeelWorkerDoType {
    Idle = 0,
    Run = 1,
    CarryRun = 2,
    CarryIdle = 3,
    PutDown = 4,
    PutUp = 5,
    Peeling = 6,
    Sleep = 7,
    daydream = 8,
    rest = 9,
    stuck = 10,
    thirsty = 11,
    whistle = 12,
    Angry = 13,
};

// One of the two workers of a peeling machine: the fixed one stands at the machine and peels, the
// mobile one carries a log in and a peeled log out and peels beside the machine. The clips follow the
// action, the load (log or peeled log), the role and the machine's look (the worker's level).
//
//   worker->SetWorkerDoType(PeelWorkerDoType::CarryRun, true, true, {});
class PeelWorker : public FactoryWorker {
public:
    std::string GetResName() const override { return "PeelWorker"; }

    // Nothing at level 0 (not even remembered). Otherwise remembered, at time scale 1, and played with
    // the clip of the action; the callback runs when that clip completes.
    void SetWorkerDoType(PeelWorkerDoType action, bool isLogWood, bool loop,
                         Quorvel::Delegate::OnCallback<> onCallback);
    // The action, looping, then the path walk to the point.
    void RunToPosition(PeelWorkerDoType action, bool isLogWood, Engine::Vector3 worldPos,
                       Quorvel::Delegate::OnCallback<> onCallback);
    bool IsLogWood() const { return m_IsLogWood; }
    PeelWorkerDoType doType() const { return static_cast<PeelWorkerDoType>(m_WorkerDoType); }

    // The clip of an action for a role at a level; empty where it plays none.
    static std::string ActionClip(PeelWorkerDoType action, bool isLogWood, bool fixedPos, int level);

protected:
    void ReapplyAction() override;
    std::string MoodClip(int moodAction, int state) const override;
    float BaseMoveSpeed() const override;
    const OrderedMap<int, int>& MoodTable() const override;
    bool OutWardKeepsLoop() const override { return false; }

    bool m_IsLogWood = false;
};

}  // namespace Brenlow::Game
