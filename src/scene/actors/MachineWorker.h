#pragma once

#include <string>
#include <utility>

#include "core/OrderedMap.h"
#include "scene/actors/FactoryWorker.h"

namespace Brenlow::Game {

// One of the two workers of a machine: the fixed one stands at the machine and works, the mobile one
// carries between the machine and the piles and works beside it. The clips follow the action, the good
// in hand, the role and the machine's look (the worker's level). Kind is the machine's worker record:
//
//   struct Kind {
//       using Good = ...;    // what the worker can hold; the value 0 is what it holds at first
//       using Action = ...;  // the worker's actions, numbered as FactoryWorker says
//       static constexpr Action Work;            // the action that plays at the machine's speed
//       static constexpr const char* ResName;
//       static constexpr bool OutWardKeepsLoop;  // see FactoryWorker::OutWardKeepsLoop
//       static bool AlwaysLoops(Action);         // actions that loop whatever the caller asks
//       static std::string ActionClip(Good, Action, bool fixedPos, int level);
//       static std::string MoodClip(Good, bool fixedPos, int moodAction, int state, int level);
//       static float BaseMoveSpeed();
//       static const OrderedMap<int, int>& MoodTable();
//   };
//
//   worker->SetWorkerDoType(CutWorkerGood::Plank, CutWorkerDoType::PutUp, false, [&] { Carry(); });
template <class Kind>
class MachineWorker : public FactoryWorker {
public:
    using Good = typename Kind::Good;
    using Action = typename Kind::Action;
    static constexpr Action Work = Kind::Work;

    std::string GetResName() const override { return Kind::ResName; }

    // Nothing at level 0 (not even remembered). Otherwise remembered, at time scale 1, and played with
    // the clip of the action; the callback runs when that clip completes.
    void SetWorkerDoType(Good good, Action action, bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
        if (m_Level == 0) return;
        m_Good = good;
        Remember(static_cast<int>(action), loop, onCallback);
        const std::string clip = Kind::ActionClip(good, action, m_IsFixedPos, m_Level);
        if (clip.empty()) return;
        if (action == Kind::Work) RefreshSpeed();
        SetRoleAnimation(clip, action != Action::Angry, Kind::AlwaysLoops(action) || loop,
                         std::move(onCallback));
    }
    // The action, looping, then the path walk to the point.
    void RunToPosition(Good good, Action action, Engine::Vector3 worldPos,
                       Quorvel::Delegate::OnCallback<> onCallback) {
        SetWorkerDoType(good, action, true, {});
        MoveToTarget(worldPos, std::move(onCallback));
    }
    Good good() const { return m_Good; }
    Action doType() const { return static_cast<Action>(m_WorkerDoType); }

    // The clip of an action for a role at a level; empty where it plays none.
    static std::string ActionClip(Good good, Action action, bool fixedPos, int level) {
        return Kind::ActionClip(good, action, fixedPos, level);
    }

protected:
    void ReapplyAction() override { SetWorkerDoType(m_Good, doType(), m_Loop, m_Callback); }
    std::string MoodClip(int moodAction, int state) const override {
        return Kind::MoodClip(m_Good, m_IsFixedPos, moodAction, state, m_Level);
    }
    float BaseMoveSpeed() const override { return Kind::BaseMoveSpeed(); }
    const OrderedMap<int, int>& MoodTable() const override { return Kind::MoodTable(); }
    bool OutWardKeepsLoop() const override { return Kind::OutWardKeepsLoop; }

    Good m_Good{};
};

}  // namespace Brenlow::Game
