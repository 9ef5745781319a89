/*
 * Runs the carriers of the trade route from dispatch to delivery. A pass picks one order, assigns
 * free carriers goods to fetch and claims those goods in storage through preMinusNum; the travel
 * is left to the listeners of the Porter animation events. DeliverToOrder then books the goods on
 * the order, or returns them when it no longer needs them. A carrier whose load completes an order
 * stays in WaitForTradeback until SetTradePorterFree releases it. Orders, carriers and storages
 * are save records, changed in place and written afterwards.
 */
#include "sim/TradePorterTransport.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/BubbleCheck.h"
#include "sim/IntervalTimer.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

// Storage units in one load of the item; 1, with an error log, for an item the table lacks.
int UnitSize(int propID) {
    const auto& table = ConfigManager::I()->PropIDtoNumDic;
    auto it = table.find(propID);
    if (it != table.end()) return it->second;
    Debuger::LogError("trade porter: no unit size for prop " + std::to_string(propID) + "; counted as 1");
    return 1;
}

std::string FirstAreaOf(UIRegionType region) {
    const std::vector<std::string>* areas = SaveInfoManager::I()->AreasOfRegion(region);
    return areas ? areas->front() : std::string();
}

void PublishReception(ReceptionAnimType type, OrderInfo* order, const std::string& truckAreaID,
                      std::shared_ptr<OrderInfo> kept = nullptr) {
    auto context = std::make_shared<ReceptionAnimContext>();
    context->areaID = SaveInfoManager::I()->ReceptionAreaID();
    context->type = type;
    context->keptOrder = std::move(kept);
    // With a kept copy the raw pointer leads into it, and the context owns the copy, so both live
    // equally long. `kept` was moved from just above, so the test has to use keptOrder.
    context->order = context->keptOrder ? context->keptOrder.get() : order;
    context->truckAreaID = truckAreaID;
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(context));
}

// Goods that no order takes any more go back to the route's product storages of that item, as far as they
// have room; what is left goes to the first of them, the one trade porters load from.
void ReturnGoods(const PorterDetailInfo& area, int propID, int amount) {
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* storages = save->StorageInfo_Save();
    const std::vector<std::string>* sources = save->AreasOfRegion(area.startRegion);
    std::string source;
    int left = amount;
    if (storages && sources) {
        for (const std::string& areaID : *sources) {
            StorageDetailInfo* storage = storages->TryGet(areaID);
            // Only the first product of a storage is looked at; the dispatch matches storages the
            // same way.
            if (!storage || storage->props.empty() || storage->props[0].id != propID) continue;
            if (source.empty()) source = areaID;
            const StorageProp& item = storage->props[0];
            // The room left, taken as 0 when the storage is above its maximum. To return 10
            // pieces, a first storage at 46 of 50 takes 4 and the next at 10 of 50 takes the other
            // 6.
            const int put = std::min(left, std::max(0, item.max - item.num));
            if (put < 1) continue;
            PropsHelper::ChangeStorageResNum(areaID, put, true, propID);
            left -= put;
            if (left == 0) break;
        }
    }
    // source is the first matching storage, whether or not it had room, so it is empty only when
    // none matched or the records were missing.
    if (left > 0 && !source.empty()) {
        Debuger::LogError(
            StringFormat::Format("trade porter: {0} of prop {1} find no room; put on {2} up to its capacity",
                                 left, propID, source));
        PropsHelper::ChangeStorageResNum(source, left, true, propID);
    } else if (left > 0) {
        Debuger::LogError(
            StringFormat::Format("trade porter: no product storage keeps prop {0}; {1} lost", propID, left));
    }
}

}  // namespace

// Null covers a region without an area, a missing porter set and an area without a record; the
// callers stop on it.
PorterDetailInfo* TradePorterTransport::TradeArea() {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::string areaID = FirstAreaOf(UIRegionType::TradePorter);
    PorterInfoSet* porters = save->PorterInfo_Save();
    return areaID.empty() || !porters ? nullptr : porters->TryGet(areaID);
}

// The result points into the saved order sets, so it must not be used after the order is removed
// from them.
OrderInfo* TradePorterTransport::OrderToServe() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (AutoOrderInfoSet* autoOrders = save->AutoOrderInfo_Save(); autoOrders && !autoOrders->empty())
        return &autoOrders->front();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    if (!making || making->empty()) return nullptr;
    // An order the player moved to the front is served before the one in production.
    for (auto& [id, order] : *making)
        if (order.state == UIOrderState::Priority) return &order;
    for (auto& [id, order] : *making)
        if (order.state == UIOrderState::Producing) return &order;
    // The set is known to hold at least one order here, because an empty one returned earlier;
    // back() relies on that.
    return &making->back().second;
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second: the free trade truck sets out for the order in making.
const IntervalTimer kTradeTruck({Beat::Second, 5, 0}, "StartTradePorterMoveToResAnim",
                                [] { TradePorterTransport::StartTradePorterMoveToResAnim(true); });

}  // namespace

void TradePorterTransport::StartTradePorterMoveToResAnim(bool autoSave) {
    if (SystemDefine::HasTutorial(TutorialStep::Tul_8)) return;
    SaveInfoManager* save = SaveInfoManager::I();
    PorterDetailInfo* area = TradeArea();
    if (!area) return;
    if (area->level < 1 || area->state != UIBuildingState::Unlock) return;
    OrderInfo* order = OrderToServe();
    if (!order) return;
    StorageInfoSet* storages = save->StorageInfo_Save();
    const std::vector<std::string>* sources = save->AreasOfRegion(area->startRegion);
    if (!storages || !sources) return;

    bool dispatched = false;
    // Requests are gathered here and sent after the loops, so sending them cannot disturb the walk
    // over the carriers. They hold raw pointers to the carrier and the area, so these records must
    // stay in place while the requests are in use.
    std::vector<std::shared_ptr<PorterAnimContext>> requests;
    for (Stevedore& carrier : area->stevedores) {
        if (carrier.state != UIStevedoreState::Free) continue;
        // A carrier held by a bubble event rests, and the route sends nobody else this pass.
        if (BubbleCheck::Run(carrier, UIStevedoreState::Relax, UIStevedoreState::Free, SaveInfoType::Porter))
            break;
        for (ProductInfo& line : order->productList) {
            if (line.completeNum >= line.total) continue;
            StorageDetailInfo* storage = nullptr;
            // The first storage of the item decides. If it has nothing left to claim, the carrier
            // tries the order's next line, not another storage of the same item.
            for (const std::string& areaID : *sources) {
                StorageDetailInfo* s = storages->TryGet(areaID);
                if (s && !s->props.empty() && s->props[0].id == line.id) {
                    storage = s;
                    break;
                }
            }
            if (!storage) continue;
            StorageProp& item = storage->props[0];
            // preMinusNum holds what earlier dispatches have claimed. With num 20 and 8 claimed
            // the storage still serves; once 20 are claimed it is passed over.
            if (item.num < 1 || item.preMinusNum >= item.num) continue;

            // For example, a unit size of 2, managerCapacity 1 and max 3 give a load of 2 * (1 +
            // 3) = 8. If the line asks for 10 and 5 have arrived, tarNum becomes 5.
            const int load = UnitSize(item.id) * (area->managerCapacity + carrier.max);
            // Must come first, because the next step overwrites tarAreaID with the storage to
            // visit.
            carrier.fromAreaID = carrier.tarAreaID;
            carrier.tarAreaID = storage->areaID;
            // completeNum counts delivered goods, not those on the way, so several carriers can be
            // out for the same remainder. DeliverToOrder returns a load that arrives after the
            // order is complete.
            carrier.tarNum = std::min(load, line.total - line.completeNum);
            carrier.state = UIStevedoreState::MoveToRes;
            carrier.orderID = order->id;
            carrier.propID = item.id;
            // Raised inside the loop so that the next carrier of this pass already sees the claim.
            item.preMinusNum += load;
            Debuger::LogFormat(2, "trade porter {0} sent to {1} for order {2}: {3} of prop {4}", carrier.ID,
                               storage->areaID, order->id, carrier.tarNum, item.id);
            auto request = std::make_shared<PorterAnimContext>();
            request->type = PorterAnimType::MoveStevedoreToRes;
            request->stevedore = &carrier;
            request->detailInfo = area;
            request->areaID = area->areaID;
            request->isOriginTarArea = true;
            requests.push_back(std::move(request));
            dispatched = true;
            // One trip per carrier; the other lines are left to the next free carrier or a later
            // pass.
            break;
        }
    }
    // The carrier's trip and the claim in storage belong together, so both records are written. A
    // caller that passes false has to write them itself.
    if (dispatched && autoSave) {
        save->WriteSaveInfo(SaveInfoType::Porter);
        save->WriteSaveInfo(SaveInfoType::Storage);
    }
    for (auto& request : requests) AnimStartEvent::Trigger(UIAnimType::Porter, std::move(request));
}

// Releases only carriers in WaitForTradeback, the state DeliverToOrder gives to the one that
// completes an order. Carriers on a trip keep their state, and nothing is written when none was
// waiting.
void TradePorterTransport::SetTradePorterFree() {
    PorterDetailInfo* area = TradeArea();
    if (!area || area->level <= 0 || area->state != UIBuildingState::Unlock) return;
    bool changed = false;
    for (Stevedore& carrier : area->stevedores) {
        if (carrier.state != UIStevedoreState::WaitForTradeback) continue;
        carrier.state = UIStevedoreState::Free;
        changed = true;
    }
    if (changed) SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Porter);
}

void TradePorterTransport::DeliverToOrder(PorterDetailInfo& area, Stevedore& carrier,
                                          const std::string& orderID, int amount, int propID,
                                          const std::string& truckAreaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    OrderInfo* order = making ? making->TryGet(orderID) : nullptr;
    // Noted before the fallback lookup fills `order`, because it later decides which save is
    // written and how the order is completed.
    const bool isAuto = !order;
    if (!order) order = OrderHelper::GetAutoOrder(orderID);

    ProductInfo* line = nullptr;
    if (order) {
        for (ProductInfo& l : order->productList)
            if (l.id == propID) {
                line = &l;
                break;
            }
    }
    // Nobody takes these goods: the order was paid or moved on, or it was complete before they came (its
    // truck is already loaded). They go back to storage and the carrier stays free.
    if (!order || !line || OrderHelper::IsComplete(*order)) {
        Debuger::LogError(StringFormat::Format(
            "trade porter {0}: order {1} {2}; {3} of prop {4} go back to storage", carrier.ID, orderID,
            !order ? "is gone" : (!line ? "asks no such goods" : "is already complete"), amount, propID));
        ReturnGoods(area, propID, amount);
        return;
    }

    line->completeNum += amount;
    // The order was not complete before this load, so true here means that this very load
    // completed it. Later loads are turned away above, which keeps the completion from running
    // twice.
    const bool complete = OrderHelper::IsComplete(*order);
    {
        // Sent for partial and completing loads alike, ahead of the completion steps, so the
        // progress it carries includes this load.
        auto refresh = std::make_shared<ReceptionAnimContext>();
        refresh->areaID = save->ReceptionAreaID();
        refresh->type = ReceptionAnimType::RefreshOrderProcess;
        refresh->order = order;
        refresh->currentNum = OrderHelper::CompleteNum(*order);
        refresh->totalNum = OrderHelper::TotalNum(*order);
        AnimStartEvent::Trigger(UIAnimType::Reception, std::move(refresh));
    }
    // The carrier's state is left alone for a partial load; only the completing load makes it wait
    // for the truck.
    if (!complete) {
        save->WriteSaveInfo(isAuto ? SaveInfoType::AutoOrder : SaveInfoType::MakingOrder);
        PublishReception(ReceptionAnimType::GetRes, order, "");
        return;
    }
    // The completion follows where the order lives: an order in making (prioritised ones included) waits
    // for its truck and is completed by the reception's answer; an auto order is paid at once.
    if (isAuto) {
        // The copy has to be taken before CompleteAutoOrder, after which `order` must not be
        // relied on. The reception event carries the copy instead.
        auto kept = std::make_shared<OrderInfo>(*order);
        OrderHelper::CompleteAutoOrder(*order);
        carrier.state = UIStevedoreState::WaitForTradeback;
        save->WriteSaveInfo(SaveInfoType::Porter);
        PublishReception(ReceptionAnimType::CompleteAutoOrder, nullptr, truckAreaID, std::move(kept));
        return;
    }
    // Unlike an auto order, this one stays in the making set, so the event can point to the record
    // itself. Both writes are requested before the event goes out.
    save->WriteSaveInfo(SaveInfoType::MakingOrder);
    carrier.state = UIStevedoreState::WaitForTradeback;
    save->WriteSaveInfo(SaveInfoType::Porter);
    PublishReception(ReceptionAnimType::PreComplete, order, truckAreaID);
}

}  // namespace Brenlow::UI
