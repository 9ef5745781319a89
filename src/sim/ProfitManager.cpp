/*
 * Drives the production floor from two inputs: frame time and the scene's answers. OnUpdate turns
 * elapsed time into passes of numbered slots, one slot per frame, and those slots start the
 * periodic rules. When an animation ends, OnMMEvent picks a handler by animation type, and the
 * handler checks the record named by the answer before it calls the rule for the finished step.
 * The rules themselves sit in the forest, porters and machines members and in static helpers, so
 * most methods near the end only forward. Initialize must fill the shared lists and counts from
 * the loaded saves before the passes or the answers use them.
 */
#include "sim/ProfitManager.h"

#include <algorithm>
#include <iterator>

#include "core/Debuger.h"
#include "core/UpdateList.h"
#include "events/MMEventManager.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/MakingOrders.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/OfflineTime.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProductionEventHelper.h"
#include "sim/PropsHelper.h"
#include "sim/SaveHelper.h"
#include "sim/TradePorterTransport.h"
#include "sim/TrainHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

using Brenlow::NativeBridge::DKHelper;

// ---- Life ----

void ProfitManager::OnEnable() {
    // Both registrations hand over this object, so OnDisable has to undo both. With only one of
    // them in place, either the timers would run without answers or the answers would arrive
    // without timers.
    UpdateList::RegisterUpdateableObject(this);
    MMEventManager::AddListener<AnimEndEvent>(this);
}

void ProfitManager::OnDisable() {
    UpdateList::DeregisterUpdateableObject(this);
    MMEventManager::RemoveListener<AnimEndEvent>(this);
}

// Rebuilds from the saves what the rules share. It can run again at a later map load, so each list
// and count is emptied first and nothing of the previous map is carried over.
void ProfitManager::Initialize() {
    iniOver = false;
    availableProductList.clear();
    storagePreLoad.clear();
    storagePutDownDic.clear();
    // The product list has just been cleared, so it is refilled here before the unlock checks.
    // Those get false for notify during loading, while the same checks in slot 5 pass true.
    RefreshProductList();
    CheckCuttingUnlock(false);
    CheckPeelingUnlock(false);
    // The flag is taken from the save because slot 6 counts the speed-up down only while it is
    // set. A speed-up still running at the last save therefore goes on after loading.
    speedUp = SaveHelper::IsSpeedUp();
    SetTradePorterFree();
    SaveInfoManager* save = SaveInfoManager::I();
    // Each storage gets an entry of 0 before the carriers are counted. The order matters:
    // insert_or_assign overwrites, so zeroing after RebuildPutDownCounts would wipe the counts it
    // had made.
    if (save && save->StorageInfo_Save())
        for (const auto& [id, storage] : *save->StorageInfo_Save()) storagePutDownDic.insert_or_assign(id, 0);
    porters.RebuildPutDownCounts();  // carriers that were putting down when the game was saved
    iniOver = true;
    LogTruckSequence.clear();
    if (save && save->ForestInfo_Save()) {
        // Without storage records the pointer is null, and each forest is then logged and left
        // out, which leaves the route empty.
        const StorageInfoSet* piles = save->StorageInfo_Save();
        for (const auto& [id, forest] : *save->ForestInfo_Save()) {
            // Every pile of the map has its record once the saves are read: a forest naming another (a
            // save of another layout, its storage file lost) is no stop a truck can reach.
            if (!piles || !piles->contains(forest.productStorageID)) {
                Debuger::LogError("Log trucks: the log pile '" + forest.productStorageID + "' of " + id +
                                  " is not on the map; the trucks' route leaves it out");
                continue;
            }
            // Two forests that name the same pile add it twice, since nothing here removes
            // duplicates.
            LogTruckSequence.push_back(forest.productStorageID);
        }
    }
    // Turns forest order into route order. Forests with piles A, B and C give C, B, A; if B is not
    // on the map, the route is C, A.
    std::reverse(LogTruckSequence.begin(), LogTruckSequence.end());
}

// Calls its checks directly and not through the slots, so it works while _StopUpdate holds the
// timers. It passes true for notify, unlike the unlock checks in Initialize.
void ProfitManager::CheckAfterInitialize() {
    Trace("CheckOrderComplete");
    CheckOrderComplete(true);
    Trace("EventHelper.CheckEventShow");
    EventHelper::CheckEventShow();
    Trace("MineralCaveHelper.CheckCaveUnlock");
    MineralCaveHelper::CheckCaveUnlock(true);
}

// ---- Schedule ----

void ProfitManager::OnUpdate(float at, float pt) {
    // A held scheduler adds no time to any of its three timers. A pass that was under way keeps
    // its slot number and goes on from there once updates resume.
    if (_StopUpdate) return;

    // This timer runs on pt and the accelerated one below on at, so the two kinds of pass can come
    // at different rates.
    ptTimer_Second += pt;
    if (ptTimer_Second >= INTERVAL_Second) {
        ptTimer_Second = 0.0f;  // the rest of a long frame is dropped
        CheckPtSecond = true;
        Trace("second");
        WindowDoor::I().CheckTutorial();
        // Counts one for each time the timer fires, not the time that really passed: a single
        // frame of 2.5 seconds adds 1, and time spent held adds nothing.
        PlayerHelper::AddTotalGameTime(1);
        PlayerHelper::CheckPlayerCouldExtension();
    }
    // Spreads the second's work over frames. Slot 0 runs in the very frame that ended the second,
    // slots 1 to 7 in the next seven, and the ninth frame only closes the pass. At 60 frames a
    // second that takes 0.15 seconds.
    if (CheckPtSecond) {
        const int slot = PtFramCount++;
        // The limit is one more than the highest slot in RunSecondSlot. A new slot 8 there needs
        // this raised to 9, or it would not run. A second that ends during a pass sets a flag
        // already set, so passes never overlap and that second gets no pass of its own.
        if (slot >= 8) {
            CheckPtSecond = false;
            PtFramCount = 0;
        } else {
            RunSecondSlot(slot);
        }
    }

    // Same scheme, fed by at: if at grows twice as fast as pt, these passes start twice as often,
    // as long as each one finishes before the next is due.
    atTimer_Second += at;
    if (atTimer_Second >= INTERVAL_Second) {
        checkAtSecond = true;
        atTimer_Second = 0.0f;
    }
    if (checkAtSecond) {
        const int slot = AtFramCount++;
        // Six slots are stepped through though only 0 and 1 hold work; slots 2 to 5 pass idle, and
        // the seventh frame closes the pass.
        if (slot >= 6) {
            checkAtSecond = false;
            AtFramCount = 0;
        } else {
            RunAcceleratedSlot(slot);
        }
    }

    // Reports go out once per 180 seconds of pt, so neither the accelerated time nor time spent
    // held brings the next one closer.
    dkTimer += pt;
    if (dkTimer >= dkInterval) {
        dkTimer = 0.0f;
        SendUserProperties();
    }
}

// Runs one slot of the once-a-second pass. Rules in one slot share a frame and run in the order
// written; moving a rule to another slot changes which rules have already run when its turn comes.
void ProfitManager::RunSecondSlot(int slot) {
    // The name is traced before the work starts, so when a rule fails the last traced name is the
    // one that was running. The work is called at once, which is why the lambdas may capture by
    // reference.
    auto run = [this](const char* name, auto&& work) {
        Trace(name);
        work();
    };
    switch (slot) {
        case 0:
            run("StartCutTreeAnim", [&] { StartCutTreeAnim(true); });
            run("StartPorterMoveToResAnim", [&] { StartPorterMoveToResAnim(true); });
            run("StartLogTruckMoveToResAnim", [&] { StartLogTruckMoveToResAnim(true); });
            run("StartGetResForPeelingAnim", [&] { StartGetResForPeelingAnim(true); });
            break;
        case 1:
            run("StartPlantTreeAnim", [&] { StartPlantTreeAnim(true); });
            run("StartStevedorePutDownAnim", [&] { StartStevedorePutDownAnim(true); });
            run("StartGetResForCuttingAnim", [&] { StartGetResForCuttingAnim(true); });
            break;
        case 2:
            run("StarCuttingDownTreeAnim", [&] { StarCuttingDownTreeAnim(false); });
            run("StartPeelingPutInStorageAnim", [&] { StartPeelingPutInStorageAnim(true); });
            break;
        case 3:
            run("StartGrowingAnim", [&] { StartGrowingAnim(false); });
            run("StartCuttingPutInStorageAnim", [&] { StartCuttingPutInStorageAnim(true); });
            // Comes one slot before order creation, so in this schedule an order created in slot 4
            // is first looked at here in the next pass.
            run("OrderHelper.CheckAutoReceiveOrder", [] { OrderHelper::CheckAutoReceiveOrder(); });
            break;
        case 4:
            run("StartEndGrowingAnim", [&] { StartEndGrowingAnim(true); });
            run("OrderHelper.CheckOrderCreate", [] { OrderHelper::CheckOrderCreate(true); });
            // The time limit of the temporary manager is checked before automatic order creation,
            // so that the creation below works with the state the check leaves.
            if (PropsHelper::IsTempGlobalManager(PropsHelper::MID_AutoOrder)) {
                run("PropsHelper.IsTempGlobalManagerOverTime",
                    [] { PropsHelper::IsTempGlobalManagerOverTime(PropsHelper::MID_AutoOrder); });
            }
            run("OrderHelper.CheckAutoOrderCreate", [] { OrderHelper::CheckAutoOrderCreate(); });
            break;
        case 5:
            run("StartTradePorterMoveToResAnim", [&] { StartTradePorterMoveToResAnim(true); });
            run("CheckCuttingUnlock", [&] { CheckCuttingUnlock(true); });
            run("CheckPeelingUnlock", [&] { CheckPeelingUnlock(true); });
            // The event countdown is left out while stopEventCountDown is set; the other rules of
            // the slot still run. The 1 stands for the one second between passes.
            if (!stopEventCountDown)
                run("EventHelper.MinusEventTime", [] { EventHelper::MinusEventTime(1); });
            break;
        case 6:
            // Takes off one second per pass, and only while the global speed-up is on.
            if (speedUp) run("SaveHelper.MinusSpeedUpTime", [] { SaveHelper::MinusSpeedUpTime(1); });
            // New events wait until the HUD has been shown after the map load.
            if (menuLoadOver)
                run("EventHelper.CheckCreateOverAllEvent", [] { EventHelper::CheckCreateOverAllEvent(); });
            break;
        case 7:
            run("TrainHelper.CheckAllTrainBack", [] { TrainHelper::CheckAllTrainBack(); });
            run("TrainHelper.CheckAllTrainOrderComplete", [] { TrainHelper::CheckAllTrainOrderComplete(); });
            break;
        default:
            break;
    }
}

// Runs one slot of the pass timed by at. What is counted down here, planting and mineral
// production, follows that clock and not the one behind RunSecondSlot.
void ProfitManager::RunAcceleratedSlot(int slot) {
    if (slot == 0) {
        Trace("MinusPlantingTime");
        MinusPlantingTime();
    } else if (slot == 1 && MineralCaveHelper::HasUnlockMinerCave()) {
        Trace("MineralCaveHelper.MinuesMineralProduceTime");
        // The time is taken off first and the result checked right after, so production that
        // reaches its end in this step is noticed in the same pass and not one pass later.
        MineralCaveHelper::MinuesMineralProduceTime(1);
        Trace("MineralCaveHelper.CheckMineralProduce");
        MineralCaveHelper::CheckMineralProduce();
    }
}

// Reports what the player holds now and, for several goods, the running total as well. Gold is
// written with ToString and diamonds with ToValueStr, so the two texts need not have the same
// format.
void ProfitManager::SendUserProperties() {
    Trace("SendUserProperties");
    auto send = [](const char* key, const std::string& value) {
        DKHelper::SendUserSetReport(key, value, false);
    };
    send(DKHelper::U_latest_current_coins, PropsHelper::GetGoldNum().ToString());
    send(DKHelper::U_latest_current_fame, std::to_string(PropsHelper::GetFame()));
    send(DKHelper::U_latest_sum_coins, PlayerHelper::GetTarBigNum(PlayerHelper::Add_Coin_SaveKey).ToString());
    send(DKHelper::U_latest_current_diamond, PropsHelper::GetDiamondNum().ToValueStr());
    send(DKHelper::U_latest_sum_diamond,
         PlayerHelper::GetTarBigNum(PlayerHelper::Add_Diamond_SaveKey).ToValueStr());
    send(DKHelper::U_latest_current_wood, std::to_string(PropsHelper::GetPlankNum()));
    send(DKHelper::U_latest_sum_wood,
         std::to_string(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Plank_SaveKey, 0)));
    send(DKHelper::U_latest_current_batten, std::to_string(PropsHelper::GetStripNum()));
    send(DKHelper::U_latest_sum_batten,
         std::to_string(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Strip_SaveKey, 0)));
    send(DKHelper::U_latest_current_exchangecard, std::to_string(ManagerHelper::GetManagerTicketNum()));
    DKHelper::SendManagerCardNum();
}

// ---- Answers ----

void ProfitManager::OnMMEvent(const AnimEndEvent& e) {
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
        // Answers of these two kinds need no work here, so they leave without reaching the error
        // log.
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
        // Leaves the switch for the log line below, as does a value outside the enumeration. There
        // is no default case, so a compiler that warns about unhandled enumerators can point out a
        // newly added type.
        case UIAnimType::Manager:
            break;
    }
    Debuger::LogError("未对应的事件类型！");
}

// Chooses the handler first and checks the tree afterwards, so steps that need no rule return
// before their tree is looked at, and the log messages can name the handler.
void ProfitManager::OnForest(const AnimEndEvent& e) {
    auto* c = AnimContextAs<ForestAnimContext>(e.context, "answer");
    if (!c) return;
    void (ProfitManager::*handler)(const std::string&, int) = nullptr;
    const char* name = nullptr;
    switch (c->type) {
        case ForestAnimType::CuttingTree:
            handler = &ProfitManager::CutTree, name = "CutTree";
            break;
        case ForestAnimType::CuttingDownTree:
            handler = &ProfitManager::CuttingDownTree, name = "CuttingDownTree";
            break;
        case ForestAnimType::StartPlanting:
            handler = &ProfitManager::PlantingTree, name = "PlantingTree";
            break;
        default:
            return;
    }
    // Staleness is tested before the plain null test so that a tree from before a reload gets its
    // own message. Either way the answer is dropped before the tree is dereferenced.
    if (c->tree.Stale()) {
        Debuger::LogError("forest answer " + std::string(name) + " of " + c->areaID +
                          " names a tree of records since reloaded; dropped");
        return;
    }
    if (!c->tree) {
        Debuger::LogError("forest answer " + std::string(name) + " of " + c->areaID +
                          " names no tree; dropped");
        return;
    }
    // Only the area and the tree's ID go on to the rule, not the record itself.
    Trace(name, c->areaID, c->tree->ID);
    (this->*handler)(c->areaID, c->tree->ID);
}

void ProfitManager::OnPorter(const AnimEndEvent& e) {
    auto* c = AnimContextAs<PorterAnimContext>(e.context, "answer");
    if (!c) return;
    void (ProfitManager::*handler)(const std::string&, int) = nullptr;
    const char* name = nullptr;
    switch (c->type) {
        case PorterAnimType::MoveStevedoreToRes:
            handler = &ProfitManager::EndMovePorterToResAnim, name = "EndMovePorterToResAnim";
            break;
        case PorterAnimType::GetRes:
            handler = &ProfitManager::EndStevedoreGetResAnim, name = "EndStevedoreGetResAnim";
            break;
        case PorterAnimType::MoveStevedoreToTar:
            handler = &ProfitManager::EndMoveStevedoreToTarAnim, name = "EndMoveStevedoreToTarAnim";
            break;
        case PorterAnimType::PutDown:
            handler = &ProfitManager::EndStevedorePutDownAnim, name = "EndStevedorePutDownAnim";
            break;
        // Putting goods down and becoming free are separate answers: SetPorterToFree is called
        // from here only when the walk to the waiting place has ended.
        case PorterAnimType::WalkToWaitPlace:
            handler = &ProfitManager::SetPorterToFree, name = "SetPorterToFree";
            break;
        case PorterAnimType::GetResRefreshStorage:
            handler = &ProfitManager::PorterRefreshStorageAnim, name = "PorterRefreshStorageAnim";
            break;
        default:
            return;
    }
    // The same two checks as for trees, needed because the porter's ID is read from the record
    // below.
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
    (this->*handler)(c->areaID, c->stevedore->ID);
}

namespace {

// The machine handler of a finished operator step, or none for the steps that get no answer.
template <class Handlers>
const std::pair<const char*, void (ProfitManager::*)(const std::string&)>* MachineStep(
    FactoryAnimType type, const Handlers& handlers) {
    // The enum value is the index into the table, so a table must list its handlers in the order
    // of FactoryAnimType. With five entries, value 2 gives the third handler and value 5 or more
    // gives null.
    const auto i = static_cast<size_t>(type);
    return i < std::size(handlers) ? &handlers[i] : nullptr;
}

}  // namespace

void ProfitManager::OnPeeling(const AnimEndEvent& e) {
    auto* c = AnimContextAs<PeelingAnimContext>(e.context, "answer");
    if (!c) return;
    // Row order is part of the logic, since MachineStep picks a row by position: a row moved or
    // inserted would send finished steps to the wrong rule. The table is static, so the pointer to
    // a row stays valid.
    static const std::pair<const char*, void (ProfitManager::*)(const std::string&)> handlers[] = {
        {"EndPeelingMoveToGetResAnim", &ProfitManager::EndPeelingMoveToGetResAnim},
        {"EndPeelingMoveBackToProduceAnim", &ProfitManager::EndPeelingMoveBackToProduceAnim},
        {"EndPeelingProducingAnim", &ProfitManager::EndPeelingProducingAnim},
        {"EndPeelingMoveToStorage", &ProfitManager::EndPeelingMoveToStorage},
        {"EndPeelingPutInStorage", &ProfitManager::EndPeelingPutInStorage},
    };
    if (const auto* step = MachineStep(c->type, handlers)) {
        Trace(step->first, c->areaID);
        (this->*step->second)(c->areaID);
    }
}

void ProfitManager::OnCutting(const AnimEndEvent& e) {
    auto* c = AnimContextAs<CuttingAnimContext>(e.context, "answer");
    if (!c) return;
    // Indexed by the same step type as the peeling table, so the two must keep the same order of
    // steps.
    static const std::pair<const char*, void (ProfitManager::*)(const std::string&)> handlers[] = {
        {"EndCuttingMoveToGetResAnim", &ProfitManager::EndCuttingMoveToGetResAnim},
        {"EndCuttingMoveBackToProduceAnim", &ProfitManager::EndCuttingMoveBackToProduceAnim},
        {"EndCuttingProducingAnim", &ProfitManager::EndCuttingProducingAnim},
        {"EndCuttingMoveToStorage", &ProfitManager::EndCuttingMoveToStorage},
        {"EndCuttingPutInStorage", &ProfitManager::EndCuttingPutInStorage},
    };
    if (const auto* step = MachineStep(c->type, handlers)) {
        Trace(step->first, c->areaID);
        (this->*step->second)(c->areaID);
    }
}

// Steps that concern a single order fetch it through the lambda below, which gives null after
// logging the reason; the step then does nothing. Collecting all rewards and the trade bus's
// return name no order and skip it.
void ProfitManager::OnReception(const AnimEndEvent& e) {
    auto* c = AnimContextAs<ReceptionAnimContext>(e.context, "answer");
    if (!c) return;
    // The steps that name their order; an order that is no longer kept (paid or dropped) is not read.
    auto order = [&](const char* name) -> const OrderInfo* {
        // The request's own copy of an order that left every set lives as long as the request.
        if (c->keptOrder && c->order.Address() == c->keptOrder.get()) return c->keptOrder.get();
        // Reached only when the answer does not point at the request's own copy. That copy belongs
        // to an order already out of every set, so the live lookup further down would have refused
        // it.
        if (c->order.Stale()) {
            Debuger::LogError("reception answer " + std::string(name) +
                              " names an order of records since reloaded; dropped");
            return nullptr;
        }
        if (!c->order) {
            Debuger::LogError("reception answer " + std::string(name) + " names no order; dropped");
            return nullptr;
        }
        // A reference that is neither stale nor null is still not enough: the order must be found
        // among the live ones before its fields are read.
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
                // The id is copied before the call, so the string stays valid even if the rule
                // removes the order's record. The reward and completion steps do the same.
                const std::string id = o->id;
                Trace("OrderHelper.CheckOrderSeat", id);
                OrderHelper::CheckOrderSeat(id);
            }
            return;
        case ReceptionAnimType::Uncomplete:
        // Cancelled and uncompleted orders end the same way, so both log under the name
        // Uncomplete.
        case ReceptionAnimType::Cancel:
            if (const OrderInfo* o = order("Uncomplete")) {
                const std::string id = o->id;  // the record goes with its entry
                Trace("RemoveWaitingOrder", id);
                SaveInfoManager* save = SaveInfoManager::I();
                if (OrderInfoSet* waiting = save ? save->WaitingOrderInfo_Save() : nullptr)
                    waiting->erase(id);
                // Written after the erase, so the saved waiting list no longer holds the order.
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
        case ReceptionAnimType::GetAllReward:
            Trace("OrderHelper.GetAllCompleteOrderReward");
            OrderHelper::GetAllCompleteOrderReward(false);
            return;
        case ReceptionAnimType::TradeBusBack:
            Trace("SetTradePorterFree");
            SetTradePorterFree();
            return;
        default:
            return;
    }
}

void ProfitManager::OnSpecialEvent(const AnimEndEvent& e) {
    auto* c = AnimContextAs<SpecialEventAnimContext>(e.context, "answer");
    if (!c) return;
    SaveInfoManager* save = SaveInfoManager::I();
    // The event is looked up again by id because it may have ended while the scene was still
    // playing its animation.
    const EventDetailInfo* event = save ? save->GetEventDetialInfo(c->id) : nullptr;
    if (!event) {
        Debuger::LogError("special-event answer names no live event " + c->id + "; dropped");
        return;
    }
    // Random id 1 opens at once. Id 2 opens only when no window is shown or forceEnter is set;
    // with a window up and forceEnter false the answer ends without a change. Other ids do not
    // open here.
    bool open = event->randomID == 1;
    if (event->randomID == 2) {
        open = !WindowDoor::I().IsAnyWindowShowed() || forceEnter;
    }
    if (!open) return;
    Trace("ChangeEvent", c->id);
    ChangeEvent(*c);
}

void ProfitManager::OnMineral(const AnimEndEvent& e) {
    auto* c = AnimContextAs<MineralAnimContext>(e.context, "answer");
    if (!c) return;
    // The three answers follow one trip: arrival starts the putting down, its end delivers to the
    // train area, and only the return frees the cave.
    switch (c->state) {
        case MineralCaveAnimState::MoveToTar:
            Trace("MineralCaveHelper.StarPutDown", c->areaID);
            MineralCaveHelper::StarPutDown(c->areaID);
            return;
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

void ProfitManager::OnTrain(const AnimEndEvent& e) {
    auto* c = AnimContextAs<TrainAnimContext>(e.context, "answer");
    if (!c) return;
    // Each finished animation moves the train to the state that follows it: leaving leads to
    // waiting, and coming back leads to the reward.
    switch (c->state) {
        case TrainAnimState::Leave:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "WaitForback");
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::WaitForback);
            return;
        case TrainAnimState::Back:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "Reward");
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Reward);
            return;
        case TrainAnimState::UnlockBack:
            Trace("TrainHelper.ChangeTrainState", c->areaID, "Free");
            // After the unlock arrival the train is set to Free before its order is created, so
            // the order rule finds it in that state.
            TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Free);
            Trace("TrainHelper.CreateTrainOrder", c->areaID);
            TrainHelper::CreateTrainOrder(c->areaID, true);
            return;
        default:
            return;
    }
}

// ---- Forests, porters and machines: their rules live in their own classes ----

void ProfitManager::StartCutTreeAnim(bool autoSave) {
    // The forwards give timers, answers and other callers one entry point, while the rule class
    // keeps the logic.
    forest.StartCutTreeAnim(autoSave);
}
void ProfitManager::StartPlantTreeAnim(bool autoSave) {
    forest.StartPlantTreeAnim(autoSave);
}
void ProfitManager::StarCuttingDownTreeAnim(bool autoSave) {
    forest.StarCuttingDownTreeAnim(autoSave);
}
void ProfitManager::StartGrowingAnim(bool autoSave) {
    forest.StartGrowingAnim(autoSave);
}
void ProfitManager::StartEndGrowingAnim(bool autoSave) {
    forest.StartEndGrowingAnim(autoSave);
}
// Called from the accelerated pass, unlike the other forest timers, which run in the once-a-second
// pass.
void ProfitManager::MinusPlantingTime() {
    forest.MinusPlantingTime();
}
void ProfitManager::CutTree(const std::string& areaID, int treeID) {
    forest.CutTree(areaID, treeID);
}
void ProfitManager::CuttingDownTree(const std::string& areaID, int treeID) {
    forest.CuttingDownTree(areaID, treeID);
}
void ProfitManager::PlantingTree(const std::string& areaID, int treeID) {
    forest.PlantingTree(areaID, treeID);
}

void ProfitManager::StartPorterMoveToResAnim(bool autoSave) {
    porters.StartPorterMoveToResAnim(autoSave);
}
// The trucks' round uses LogTruckSequence, so the route must have been rebuilt by Initialize for
// the current map.
void ProfitManager::StartLogTruckMoveToResAnim(bool autoSave) {
    porters.StartLogTruckMoveToResAnim(autoSave);
}
void ProfitManager::StartStevedorePutDownAnim(bool autoSave) {
    porters.StartStevedorePutDownAnim(autoSave);
}
void ProfitManager::EndMovePorterToResAnim(const std::string& areaID, int subID) {
    porters.EndMovePorterToResAnim(areaID, subID);
}
void ProfitManager::EndStevedoreGetResAnim(const std::string& areaID, int subID) {
    porters.EndStevedoreGetResAnim(areaID, subID);
}
void ProfitManager::EndMoveStevedoreToTarAnim(const std::string& areaID, int subID) {
    porters.EndMoveStevedoreToTarAnim(areaID, subID);
}
void ProfitManager::EndStevedorePutDownAnim(const std::string& areaID, int subID) {
    porters.EndStevedorePutDownAnim(areaID, subID);
}
void ProfitManager::SetPorterToFree(const std::string& areaID, int subID) {
    porters.SetPorterToFree(areaID, subID);
}
void ProfitManager::PorterRefreshStorageAnim(const std::string& areaID, int subID) {
    porters.PorterRefreshStorageAnim(areaID, subID);
}

// Refreshes availableProductList, the list shared with the machine rules.
void ProfitManager::RefreshProductList() {
    machines.RefreshProductList();
}
void ProfitManager::CheckCuttingUnlock(bool notify) {
    machines.CheckCuttingUnlock(notify);
}
void ProfitManager::CheckPeelingUnlock(bool notify) {
    machines.CheckPeelingUnlock(notify);
}
void ProfitManager::UnlockCutting(const std::string& areaID, bool notify) {
    machines.UnlockCutting(areaID, notify);
}
void ProfitManager::UnlockPeeling(const std::string& areaID, bool notify) {
    machines.UnlockPeeling(areaID, notify);
}
void ProfitManager::StartGetResForPeelingAnim(bool autoSave) {
    machines.StartGetResForPeelingAnim(autoSave);
}
void ProfitManager::StartGetResForCuttingAnim(bool autoSave) {
    machines.StartGetResForCuttingAnim(autoSave);
}
void ProfitManager::StartPeelingPutInStorageAnim(bool autoSave) {
    machines.StartPeelingPutInStorageAnim(autoSave);
}
void ProfitManager::StartCuttingPutInStorageAnim(bool autoSave) {
    machines.StartCuttingPutInStorageAnim(autoSave);
}
// This and the next four are the rows of the table in OnPeeling, one for each finished operator
// step.
void ProfitManager::EndPeelingMoveToGetResAnim(const std::string& areaID) {
    machines.EndPeelingMoveToGetResAnim(areaID);
}
void ProfitManager::EndPeelingMoveBackToProduceAnim(const std::string& areaID) {
    machines.EndPeelingMoveBackToProduceAnim(areaID);
}
void ProfitManager::EndPeelingProducingAnim(const std::string& areaID) {
    machines.EndPeelingProducingAnim(areaID);
}
void ProfitManager::EndPeelingMoveToStorage(const std::string& areaID) {
    machines.EndPeelingMoveToStorage(areaID);
}
void ProfitManager::EndPeelingPutInStorage(const std::string& areaID) {
    machines.EndPeelingPutInStorage(areaID);
}
// These five are reached through the table in OnCutting in the same way.
void ProfitManager::EndCuttingMoveToGetResAnim(const std::string& areaID) {
    machines.EndCuttingMoveToGetResAnim(areaID);
}
void ProfitManager::EndCuttingMoveBackToProduceAnim(const std::string& areaID) {
    machines.EndCuttingMoveBackToProduceAnim(areaID);
}
void ProfitManager::EndCuttingProducingAnim(const std::string& areaID) {
    machines.EndCuttingProducingAnim(areaID);
}
void ProfitManager::EndCuttingMoveToStorage(const std::string& areaID) {
    machines.EndCuttingMoveToStorage(areaID);
}
void ProfitManager::EndCuttingPutInStorage(const std::string& areaID) {
    machines.EndCuttingPutInStorage(areaID);
}

// ---- Rules completed with the order and event rules ----

void ProfitManager::StartTradePorterMoveToResAnim(bool autoSave) {
    TradePorterTransport::StartTradePorterMoveToResAnim(autoSave);
}
// Called at each Initialize and again when the trade bus has come back, so a map load does not
// wait for a bus answer from the previous one.
void ProfitManager::SetTradePorterFree() {
    TradePorterTransport::SetTradePorterFree();
}
void ProfitManager::CheckOrderComplete(bool notify) {
    MakingOrders::CheckOrderComplete(notify);
}
void ProfitManager::CheckWaitingOrderEmpty() {
    MakingOrders::CheckWaitingOrderEmpty();
}
void ProfitManager::AddOrderToFirstMaking(OrderInfo& order) {
    MakingOrders::AddOrderToFirstMaking(order);
}
void ProfitManager::CheckWaitingOrderDeadLine(bool notify) {
    MakingOrders::CheckWaitingOrderDeadLine(notify);
}
void ProfitManager::ForceCancelAllWaitingOrder() {
    MakingOrders::ForceCancelAllWaitingOrder();
}

bool ProfitManager::StartBubbleEvent(const std::string& eventID) {
    return ProductionEventHelper::StartBubbleEvent(eventID);
}
void ProfitManager::ChangeEvent(const SpecialEventAnimContext& context) {
    ProductionEventHelper::ChangeEvent(context);
}
void ProfitManager::StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config) {
    ProductionEventHelper::StartThirstyBubbleEvent(info, config);
}
// Works on the time stored by MeasureTimeAway, so the measuring has to come first.
void ProfitManager::CheckOffline() {
    OfflineTime::CheckOffline(offlineWindowShowed, offlineTimeAway);
}

// Replaces the earlier measurement, so calling it at a moment that is no return to the game would
// change what the next offline check offers.
void ProfitManager::MeasureTimeAway() {
    offlineTimeAway = OfflineTime::MeasureTimeAway();
}

}  // namespace Brenlow::UI

// The one explicit instantiation that matches the extern template declaration in the header.
// ProfitManager is an alias of ProductionScheduler, so both name the same class; without this line
// the singleton's members could be missing at link time, and a second copy in another source file
// would break the one-definition rule.
template class Singleton<Brenlow::UI::ProfitManager>;
