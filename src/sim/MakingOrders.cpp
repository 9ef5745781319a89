/*
 * Moves orders between the saved waiting and making tables, drops those that are late or
 * cancelled, and announces the results as reception animation events. The tables come from
 * SaveInfoManager, and an operation does nothing when one it needs is missing. The two dropping
 * operations change the table first, then write the save, publish, and let CheckWaitingOrderEmpty
 * update the display. Events about orders that stay point at the record in the table, while events
 * about dropped orders carry their own copy.
 */
#include "sim/MakingOrders.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Debuger.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderHelper.h"
#include "sim/ProfitManager.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

namespace {

std::string FirstReceptionArea() {
    const std::vector<std::string>* areas = SaveInfoManager::I()->AreaTypeDic().TryGet(AreaType::Reception);
    return areas && !areas->empty() ? areas->front() : std::string();
}

std::shared_ptr<ReceptionAnimContext> Request(const std::string& areaID, ReceptionAnimType type,
                                              OrderInfo* order) {
    auto context = std::make_shared<ReceptionAnimContext>();
    context->areaID = areaID;
    context->type = type;
    context->order = order;
    return context;
}

// A request about an order that is about to be dropped keeps a copy of it.
std::shared_ptr<ReceptionAnimContext> Farewell(const std::string& areaID, ReceptionAnimType type,
                                               const OrderInfo& order) {
    auto context = Request(areaID, type, nullptr);
    // The context owns the copy and its order pointer leads into it, so the event stays readable
    // after the table entry is erased.
    context->keptOrder = std::make_shared<OrderInfo>(order);
    context->order = context->keptOrder.get();
    return context;
}

void Publish(std::shared_ptr<ReceptionAnimContext> context) {
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(context));
}

}  // namespace

void MakingOrders::CheckOrderComplete(bool notify) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    if (!making || making->empty()) return;
    for (auto& [id, order] : *making) {
        if (!OrderHelper::IsComplete(order)) continue;
        if (notify) {
            auto request = Request(FirstReceptionArea(), ReceptionAnimType::PreComplete, &order);
            const std::vector<std::string>* trucks = save->AreasOfRegion(UIRegionType::Truck);
            request->truckAreaID = trucks ? trucks->front() : std::string();
            Publish(std::move(request));
        }
        // The search ends at the first finished order even without notify, so one call announces
        // at most one order.
        return;
    }
}

void MakingOrders::CheckWaitingOrderEmpty() {
    ProfitManager* engine = ProfitManager::I();
    if (!engine || engine->availableProductList.empty()) return;
    SaveInfoManager* save = SaveInfoManager::I();
    const ReceptionDetailInfo* reception = save->GetReceptionAreaInfo();
    const OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (!reception || !waiting) return;
    // The display changes only when the list turns empty or not, and on the first call.
    bool& firstTimeCheck = engine->firstTimeCheck;
    bool& lastIsEmpty = engine->lastIsEmpty;
    const bool empty = waiting->empty();
    // Example: the first call with two waiting orders publishes showCountDown false; later calls
    // publish nothing until the last order leaves, and then one request with true goes out.
    if (!(firstTimeCheck || lastIsEmpty != empty)) return;
    firstTimeCheck = false;
    lastIsEmpty = empty;
    const bool show = empty;
    auto request = Request(reception->areaID, ReceptionAnimType::ShowOrHideCountDown, nullptr);
    request->showCountDown = show;
    Publish(std::move(request));
}

void MakingOrders::AddOrderToFirstMaking(OrderInfo& order) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    if (!waiting || !making) return;
    // The id is copied because order may be the very record that is erased or moved out of the
    // waiting table below.
    const std::string id = order.id;
    OrderInfo* moved = nullptr;
    if (making->contains(id)) {
        // An order found in both tables keeps its making record, and the waiting duplicate goes.
        moved = making->TryGet(id);
        waiting->erase(id);
    } else if (waiting->contains(id)) {
        // The record itself moves, so whoever holds it keeps a good pointer.
        moved = &making->insert(waiting->extract(id)).first->second;
    } else {
        // An order in neither table is copied in, so from here on the stored record, not the
        // caller's object, is the one that changes.
        moved = &making->try_emplace(id, order).first->second;
    }
    moved->state = UIOrderState::Priority;
    Publish(Request(FirstReceptionArea(), ReceptionAnimType::Priority, moved));
    save->WriteSaveInfo(SaveInfoType::MakingOrder);
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    // The move may have taken the last waiting order, so the display is decided again.
    CheckWaitingOrderEmpty();
    TaskHelper::ExecuteTask(TaskType::orderup, {"1"});
}

void MakingOrders::CheckWaitingOrderDeadLine(bool notify) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::string areaID = FirstReceptionArea();
    ReceptionInfoSet* receptions = save->ReceptionInfo_Save();
    const ReceptionDetailInfo* reception = receptions ? receptions->TryGet(areaID) : nullptr;
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    // Deadlines are not enforced while the reception is missing, below level 1 or under
    // construction.
    if (!reception || reception->level < 1 || reception->state == UIBuildingState::Build) return;
    if (!waiting || waiting->empty()) return;
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    std::vector<std::shared_ptr<ReceptionAnimContext>> requests;
    const size_t dropped = waiting->erase_if([&](auto& entry) {
        OrderInfo& order = entry.second;
        // A deadline equal to the current time counts as passed: at time 1000 an order due at 1000
        // is dropped and one due at 1001 stays.
        if (order.deadLine > now) return false;
        // The state is set before Farewell copies the order, so the copy in the event already
        // reads Uncomplete.
        order.state = UIOrderState::Uncomplete;
        if (notify) requests.push_back(Farewell(areaID, ReceptionAnimType::Uncomplete, order));
        return true;
    });
    if (dropped > 0) save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    // Publishing waits until the erasing is over, so a handler that reads or changes the waiting
    // table cannot disturb the running erase_if.
    for (auto& request : requests) Publish(std::move(request));
    CheckWaitingOrderEmpty();
}

// Unlike the deadline check, this asks neither for the time nor for the reception's state, and it
// publishes for each order without a notify switch.
void MakingOrders::ForceCancelAllWaitingOrder() {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (!waiting) return;
    const std::string areaID = FirstReceptionArea();
    std::vector<std::shared_ptr<ReceptionAnimContext>> requests;
    for (auto& [id, order] : *waiting) {
        order.state = UIOrderState::Uncomplete;
        requests.push_back(Farewell(areaID, ReceptionAnimType::Uncomplete, order));
    }
    waiting->clear();
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    for (auto& request : requests) Publish(std::move(request));
    CheckWaitingOrderEmpty();
}

}  // namespace Brenlow::UI
