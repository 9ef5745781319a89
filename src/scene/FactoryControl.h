#pragma once

#include <memory>
#include <string>

#include "core/Debuger.h"
#include "events/AnimStartEvent.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/FactoryAnimType.h"
#include "events/anim/UIAnimType.h"
#include "save/Operator.h"
#include "scene/BaseControl.h"
#include "scene/FactoryMachine.h"
#include "scene/GamePresenter.h"

namespace Brenlow::UI {
struct BaseDetailInfo;
}

namespace Brenlow::Game {

class BaseSaveArea;
class BaseVarRes;

// What the cutting and the peeling control share: finding the machine and the pile a request names, the
// points on a pile where the mobile worker stands, the answer, and the restore of a machine from its
// saved record. A request the scene cannot play (no machine of the family under its key, no pile under
// its target) is logged, sent to the native exception log and answered on the next frame, so the
// simulation moves on instead of waiting for an answer that never comes.
class FactoryControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    // A pile counts as turned when its local rotation about y is 180 degrees: its ends swap.
    static bool IsTurned(const BaseSaveArea& pile);
    // Where logs are taken: the end point, the start point of a turned pile.
    static Engine::Vector3 FetchPoint(const BaseSaveArea& pile);
    // Where goods are put: the start point, the end point of a turned pile.
    static Engine::Vector3 StorePoint(const BaseSaveArea& pile);
    // The pile of a storage object: itself, or a group's pile chosen for taking or putting; none for
    // anything else.
    static BaseSaveArea* PileOf(BaseVarRes* storage, bool putDown);

protected:
    // The family's record of a request of its kind; none for other kinds (and, logged, for a record of
    // another type).
    template <class Ctx>
    static std::shared_ptr<Ctx> RequestOf(const AnimStartEvent& e);
    // The machine a request names, when it is of the family and has its two workers; else none (the
    // request is refused).
    template <class Machine, class Ctx>
    Machine* FindMachine(const std::shared_ptr<Ctx>& data) const;
    // Every saved machine of the set that stands on the map: its look and state, then the step its
    // operator was left in, played again from its beginning.
    template <class Machine, class Ctx, class Set, class Play>
    void RestoreAll(Set* set, bool lookFirst, Play play) const;
    // The pile the operator walks to, else none (the request is refused).
    BaseSaveArea* FindPile(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data,
                           const std::string& tarAreaID, bool putDown) const;
    static void Answer(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data);
    // The coin pop-up of a finished work step, 2 units below the machine's dialog anchor.
    void ShowMachineGold(const FactoryMachine& machine) const;
    // The request type that replays an operator's saved state: the state minus 1 for states 2 to 6, else 0.
    static int ReplayType(int operatorState) {
        return operatorState >= 2 && operatorState <= 6 ? operatorState - 1 : 0;
    }
    void Refuse(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data, const std::string& why) const;

    // The saved look, label, piles, speed and build state of a machine. The label goes first at the saw,
    // the look first at the peeler.
    static void RestoreMachine(FactoryMachine& machine, const Brenlow::UI::BaseDetailInfo& info,
                               double speedRatio, bool lookFirst, const GamePresenter& presenter);

private:
    BaseVarRes* MapObject(const std::string& key) const;
};

template <class Ctx>
std::shared_ptr<Ctx> FactoryControl::RequestOf(const AnimStartEvent& e) {
    if (e.animType != Ctx::Kind) return nullptr;
    auto data = std::dynamic_pointer_cast<Ctx>(e.context);
    if (!data) Debuger::LogError("FactoryControl: a machine request without its record");
    return data;
}

template <class Machine, class Ctx>
Machine* FactoryControl::FindMachine(const std::shared_ptr<Ctx>& data) const {
    if (!data->detailInfo) {
        Refuse(Ctx::Kind, data, "a request for " + data->areaID + " without its saved record");
        return nullptr;
    }
    const std::string areaID = data->detailInfo->areaID;
    BaseVarRes* res = MapObject(areaID);
    auto* machine = dynamic_cast<Machine*>(res);
    if (!machine)
        Refuse(Ctx::Kind, data,
               res ? "the area " + areaID + " is no machine of this kind" : "no machine " + areaID);
    else if (!machine->FixedWorker() || !machine->MobileWorker())
        Refuse(Ctx::Kind, data, "the machine " + areaID + " has no workers");
    else
        return machine;
    return nullptr;
}

template <class Machine, class Ctx, class Set, class Play>
void FactoryControl::RestoreAll(Set* set, bool lookFirst, Play play) const {
    GamePresenter* presenter = GetGamePresenter();
    if (!set || !presenter) return;
    for (auto& [key, info] : *set) {
        BaseVarRes* res = presenter->GetMapObject(info.areaID);
        if (!res) continue;
        auto* machine = dynamic_cast<Machine*>(res);
        if (!machine) {
            Debuger::LogError("FactoryControl: the saved machine " + key + " is another kind on the map");
            continue;
        }
        RestoreMachine(*machine, info, info.speedRatio, lookFirst, *presenter);
        if (!info.mOperator) continue;
        const int state = static_cast<int>(info.mOperator->state);
        if (state == static_cast<int>(Brenlow::UI::UIOperatorState::Free) ||
            state == static_cast<int>(Brenlow::UI::UIOperatorState::Relax))
            continue;
        auto data = std::make_shared<Ctx>();
        data->areaID = info.areaID;
        data->detailInfo = &info;
        data->type = static_cast<FactoryAnimType>(ReplayType(state));
        play(data);
    }
}

}  // namespace Brenlow::Game
