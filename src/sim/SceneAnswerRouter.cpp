/*
 * Turns the end of a scene animation into the call that moves the simulation on. OnMMEvent picks a
 * handler by animation kind; the handler casts the event's context to its own class, picks the
 * rule by the finished step, and traces the call before making it. The router holds no progress of
 * its own, only a reference to the scheduler, so an answer is judged by its context and the
 * records as they stand when it arrives. Where a step names a record, the check has to come before
 * the trace, because the trace already reads the record's ID.
 */
#include "sim/SceneAnswerRouter.h"

#include <iterator>
#include <utility>

#include "core/Debuger.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"
#include "sim/OrderHelper.h"
#include "sim/ProductionScheduler.h"
#include "sim/TrainHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

// The first word starts the string, and the fold adds a space and one word per further argument,
// left to right: Trace("CutTree", "A1", 7) gives "CutTree A1 7". The overloads of TraceWord cover
// int, std::string and C strings, so a word of another type needs an overload. The template body
// lives in this source file, so the calls to it must stay here too.
template <class First, class... Rest>
void SceneAnswerRouter::Trace(const First& first, const Rest&... rest) const {
    if (!scheduler_.workTrace) return;
    std::string work(first);
    ((work += ' ', work += TraceWord(rest)), ...);
    scheduler_.workTrace(work);
}

// Each handled kind returns from inside the switch, so the error log at the end is reached only by
// a kind without a handler. There is no default case, which lets a compiler that checks enum
// switches point out a newly added kind.
void SceneAnswerRouter::OnMMEvent(const AnimEndEvent& e) {
    switch (e.animType) {
        case UIAnimType::Forest:
            OnForest(e);
            return;
        case UIAnimType::Porter:
            OnPorter(e);
            return;
        case UIAnimType::Peeling:
            OnPeeling(e);
            return;
        case UIAnimType::Cutting:
            OnCutting(e);
            return;
        // These two kinds also send an end event, but no rule waits for it; returning here keeps
        // them out of the error log.
        case UIAnimType::Storage:
        case UIAnimType::SpeedUp:
            return;
        case UIAnimType::Reception:
            OnReception(e);
            return;
        case UIAnimType::SpecialEvent:
            OnSpecialEvent(e);
            return;
        case UIAnimType::Mineral:
            OnMineral(e);
            return;
        case UIAnimType::Train:
            OnTrain(e);
            return;
        // Leaves the switch instead of returning, so an end event of this kind is logged as an
        // error like an unknown one.
        case UIAnimType::Manager:
            break;
    }
    Debuger::LogError("未对应的事件类型！");
}

// The switch only chooses a member function and its name; the tree checks, the trace and the call
// are then written once for all three steps. A new step that takes an area and a tree ID needs
// just one more case.
void SceneAnswerRouter::OnForest(const AnimEndEvent& e) {
    auto* c = AnimContextAs<ForestAnimContext>(e.context, "answer");
    if (!c) return;
    void (ProductionScheduler::*handler)(const std::string&, int) = nullptr;
    const char* name = nullptr;
    switch (c->type) {
        case ForestAnimType::CuttingTree:
            handler = &ProductionScheduler::CutTree, name = "CutTree";
            break;
        case ForestAnimType::CuttingDownTree:
            handler = &ProductionScheduler::CuttingDownTree, name = "CuttingDownTree";
            break;
        case ForestAnimType::StartPlanting:
            handler = &ProductionScheduler::PlantingTree, name = "PlantingTree";
            break;
        // Steps without a rule leave before the tree is looked at, so they log nothing even when
        // their tree is gone.
        default:
            return;
    }
    // Asked first, so that a tree lost to a reload gets its own message instead of the one for an
    // answer that never named a tree.
    if (c->tree.Stale()) {
        Debuger::LogError("forest answer " + std::string(name) + " of " + c->areaID +
                          " names a tree of records since reloaded; dropped");
        return;
    }
    // Must stay ahead of the trace and the call, which both read the tree's ID through this
    // reference.
    if (!c->tree) {
        Debuger::LogError("forest answer " + std::string(name) + " of " + c->areaID +
                          " names no tree; dropped");
        return;
    }
    Trace(name, c->areaID, c->tree->ID);
    (scheduler_.*handler)(c->areaID, c->tree->ID);
}

// Built like OnForest, with the porter as the record to check. The name in traces and logs is that
// of the scheduler's method, not of the animation step: a finished WalkToWaitPlace appears as
// SetPorterToFree.
void SceneAnswerRouter::OnPorter(const AnimEndEvent& e) {
    auto* c = AnimContextAs<PorterAnimContext>(e.context, "answer");
    if (!c) return;
    void (ProductionScheduler::*handler)(const std::string&, int) = nullptr;
    const char* name = nullptr;
    switch (c->type) {
        case PorterAnimType::MoveStevedoreToRes:
            handler = &ProductionScheduler::EndMovePorterToResAnim, name = "EndMovePorterToResAnim";
            break;
        case PorterAnimType::GetRes:
            handler = &ProductionScheduler::EndStevedoreGetResAnim, name = "EndStevedoreGetResAnim";
            break;
        case PorterAnimType::MoveStevedoreToTar:
            handler = &ProductionScheduler::EndMoveStevedoreToTarAnim, name = "EndMoveStevedoreToTarAnim";
            break;
        case PorterAnimType::PutDown:
            handler = &ProductionScheduler::EndStevedorePutDownAnim, name = "EndStevedorePutDownAnim";
            break;
        case PorterAnimType::WalkToWaitPlace:
            handler = &ProductionScheduler::SetPorterToFree, name = "SetPorterToFree";
            break;
        case PorterAnimType::GetResRefreshStorage:
            handler = &ProductionScheduler::PorterRefreshStorageAnim, name = "PorterRefreshStorageAnim";
            break;
        default:
            return;
    }
    // Both checks come after the switch, so the log can say which rule was lost along with the
    // area.
    if (c->stevedore.Stale()) {
        Debuger::LogError("porter answer " + std::string(name) + " of " + c->areaID +
                          " names a porter of records since reloaded; dropped");
        return;
    }
    if (!c->stevedore) {
        Debuger::LogError("porter answer " + std::string(name) + " of " + c->areaID +
                          " names no porter; dropped");
        return;
    }
    Trace(name, c->areaID, c->stevedore->ID);
    (scheduler_.*handler)(c->areaID, c->stevedore->ID);
}

namespace {

// The machine handler of a finished operator step, or none for the steps that get no answer.
template <class Handlers>
const std::pair<const char*, void (ProductionScheduler::*)(const std::string&)>* MachineStep(
    FactoryAnimType type, const Handlers& handlers) {
    // The step's enum value is the row number. With the five-row tables below, value 4 gives the
    // last row and value 5 gives none. A negative value becomes a huge size_t and is refused by
    // the same test.
    const auto i = static_cast<size_t>(type);
    return i < std::size(handlers) ? &handlers[i] : nullptr;
}

}  // namespace

void SceneAnswerRouter::OnPeeling(const AnimEndEvent& e) {
    auto* c = AnimContextAs<PeelingAnimContext>(e.context, "answer");
    if (!c) return;
    // Row order is the rule here: row n answers the step whose FactoryAnimType value is n, so
    // inserting or swapping rows, or renumbering the enum, would send answers to the wrong method.
    // The table is static, so the pointer MachineStep returns into it stays valid.
    static const std::pair<const char*, void (ProductionScheduler::*)(const std::string&)> handlers[] = {
        {"EndPeelingMoveToGetResAnim", &ProductionScheduler::EndPeelingMoveToGetResAnim},
        {"EndPeelingMoveBackToProduceAnim", &ProductionScheduler::EndPeelingMoveBackToProduceAnim},
        {"EndPeelingProducingAnim", &ProductionScheduler::EndPeelingProducingAnim},
        {"EndPeelingMoveToStorage", &ProductionScheduler::EndPeelingMoveToStorage},
        {"EndPeelingPutInStorage", &ProductionScheduler::EndPeelingPutInStorage},
    };
    // A null step means the animation has a value past the table; it is passed over without a log.
    if (const auto* step = MachineStep(c->type, handlers)) {
        Trace(step->first, c->areaID);
        (scheduler_.*step->second)(c->areaID);
    }
}

void SceneAnswerRouter::OnCutting(const AnimEndEvent& e) {
    auto* c = AnimContextAs<CuttingAnimContext>(e.context, "answer");
    if (!c) return;
    // Indexed by the same FactoryAnimType as the peeling table, so equal rows stand for the same
    // step of the two machines. A change to the enum has to be carried into both tables.
    static const std::pair<const char*, void (ProductionScheduler::*)(const std::string&)> handlers[] = {
        {"EndCuttingMoveToGetResAnim", &ProductionScheduler::EndCuttingMoveToGetResAnim},
        {"EndCuttingMoveBackToProduceAnim", &ProductionScheduler::EndCuttingMoveBackToProduceAnim},
        {"EndCuttingProducingAnim", &ProductionScheduler::EndCuttingProducingAnim},
        {"EndCuttingMoveToStorage", &ProductionScheduler::EndCuttingMoveToStorage},
        {"EndCuttingPutInStorage", &ProductionScheduler::EndCuttingPutInStorage},
    };
    if (const auto* step = MachineStep(c->type, handlers)) {
        Trace(step->first, c->areaID);
        (scheduler_.*step->second)(c->areaID);
    }
}

// Handles steps that name an order and steps that don't. The first kind goes through the order
// lambda, which returns null after logging why, so each case simply does nothing on null. The
// second kind skips the lambda and calls its rule directly.
void SceneAnswerRouter::OnReception(const AnimEndEvent& e) {
    auto* c = AnimContextAs<ReceptionAnimContext>(e.context, "answer");
    if (!c) return;
    // The steps that name their order; an order that is no longer kept (paid or dropped) is not read.
    auto order = [&](const char* name) -> const OrderInfo* {
        // The request's own copy of an order that left every set lives as long as the request.
        if (c->keptOrder && c->order.Address() == c->keptOrder.get()) return c->keptOrder.get();
        // The kept copy has been dealt with above, so from here on the reference must lead to a
        // record that is still held in the saved sets.
        if (c->order.Stale()) {
            Debuger::LogError("reception answer " + std::string(name) +
                              " names an order of records since reloaded; dropped");
            return nullptr;
        }
        if (!c->order) {
            Debuger::LogError("reception answer " + std::string(name) + " names no order; dropped");
            return nullptr;
        }
        // A reference can pass both tests above and still name an order that has since left the
        // sets, for example one already paid. Only this lookup rules that out, and it must come
        // before a caller reads the order's fields.
        if (!OrderHelper::FindLiveOrder(c->order)) {
            Debuger::LogError("reception answer " + std::string(name) +
                              " names an order no longer kept; dropped");
            return nullptr;
        }
        return c->order;
    };
    switch (c->type) {
        case ReceptionAnimType::CreateOrder:
            if (const OrderInfo* o = order("CreateOrder")) {
                // The id is copied and not passed as a reference into the record, so the call
                // keeps a valid id even if the record is moved or erased on the way. The other
                // order steps do the same.
                const std::string id = o->id;
                Trace("OrderHelper.CheckOrderSeat", id);
                OrderHelper::CheckOrderSeat(id);
            }
            return;
        // Both endings take the order off the waiting set in the same way. They also share the
        // name "Uncomplete" in the error log, so such a line can come from either.
        case ReceptionAnimType::Uncomplete:
        case ReceptionAnimType::Cancel:
            if (const OrderInfo* o = order("Uncomplete")) {
                const std::string id = o->id;  // the record goes with its entry
                Trace("RemoveWaitingOrder", id);
                SaveInfoManager* save = SaveInfoManager::I();
                // Without a save manager the set is null and nothing is erased or written.
                if (OrderInfoSet* waiting = save ? save->WaitingOrderInfo_Save() : nullptr)
                    waiting->erase(id);
                // Written after the erase, so that the stored waiting orders no longer hold this
                // one when the game is loaded again.
                if (save) save->WriteSaveInfo(SaveInfoType::WaitingOrder);
            }
            return;
        case ReceptionAnimType::GetReward:
            if (const OrderInfo* o = order("GetReward")) {
                const std::string id = o->id;
                Trace("OrderHelper.GetOrderReward", id);
                OrderHelper::GetOrderReward(id);
            }
            return;
        case ReceptionAnimType::PreComplete:
            if (const OrderInfo* o = order("PreComplete")) {
                const std::string id = o->id;
                Trace("OrderHelper.CompleteOrder", id);
                OrderHelper::CompleteOrder(id);
            }
            return;
        // Concerns no single order, so no record is checked and the trace carries no id.
        case ReceptionAnimType::GetAllReward:
            Trace("OrderHelper.GetAllCompleteOrderReward");
            OrderHelper::GetAllCompleteOrderReward(false);
            return;
        case ReceptionAnimType::TradeBusBack:
            Trace("SetTradePorterFree");
            scheduler_.SetTradePorterFree();
            return;
        default:
            return;
    }
}

// The context carries an event id rather than a record reference, so the event is looked up afresh
// in the save data. A missing save manager and an unknown id end in the same dropped answer.
void SceneAnswerRouter::OnSpecialEvent(const AnimEndEvent& e) {
    auto* c = AnimContextAs<SpecialEventAnimContext>(e.context, "answer");
    if (!c) return;
    SaveInfoManager* save = SaveInfoManager::I();
    const EventDetailInfo* event = save ? save->GetEventDetialInfo(c->id) : nullptr;
    if (!event) {
        Debuger::LogError("special-event answer names no live event " + c->id + "; dropped");
        return;
    }
    bool open = event->randomID == 1;
    // With randomID 1 the change goes ahead at once. With 2 it needs either no window on screen or
    // the scheduler's forceEnter: a shown window with forceEnter false stops it. Another value
    // leaves open false, and the answer ends without a trace or a log.
    if (event->randomID == 2) {
        open = !WindowDoor::I().IsAnyWindowShowed() || scheduler_.forceEnter;
    }
    if (!open) return;
    Trace("ChangeEvent", c->id);
    scheduler_.ChangeEvent(*c);
}

// The context holds only area ids, so there is no record that could go stale and no check before
// the calls. The three steps follow one another: arriving starts the putting down, its end
// delivers the load, and the way back ends by freeing the cave.
void SceneAnswerRouter::OnMineral(const AnimEndEvent& e) {
    auto* c = AnimContextAs<MineralAnimContext>(e.context, "answer");
    if (!c) return;
    switch (c->state) {
        case MineralCaveAnimState::MoveToTar:
            Trace("MineralCaveHelper.StarPutDown", c->areaID);
            MineralCaveHelper::StarPutDown(c->areaID);
            return;
        // The one step that needs two areas: the cave's own and the train's that receives the
        // load.
        case MineralCaveAnimState::PutDownRes:
            Trace("MineralCaveHelper.PutDownMineral", c->areaID, c->trainAreaID);
            MineralCaveHelper::PutDownMineral(c->areaID, c->trainAreaID);
            return;
        case MineralCaveAnimState::Back:
            Trace("MineralCaveHelper.FreeMineralCave", c->areaID);
            MineralCaveHelper::FreeMineralCave(c->areaID);
            return;
        default:
            return;
    }
}

// A finished animation moves the train into the state that follows it: Leave to WaitForback, Back
// to Reward, UnlockBack to Free.
void SceneAnswerRouter::OnTrain(const AnimEndEvent& e) {
    auto* c = AnimContextAs<TrainAnimContext>(e.context, "answer");
    if (!c) return;
    switch (c->state) {
        case TrainAnimState::Leave:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "WaitForback");
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::WaitForback);
            return;
        case TrainAnimState::Back:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "Reward");
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Reward);
            return;
        // Two calls, each traced on its own. The train is set to Free before its order is created,
        // so CreateTrainOrder meets a train that is already in that state.
        case TrainAnimState::UnlockBack:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "Free");
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Free);
            Trace("TrainHelper.CreateTrainOrder", c->areaID);
            TrainHelper::CreateTrainOrder(c->areaID, true);
            return;
        default:
            return;
    }
}

}  // namespace Brenlow::UI
