/*
 * Works out and pays the reward tap on one finished order. Query computes the amounts from the
 * finished set without touching it, and Execute acts on that same quote. The quote and a copy of
 * the order are taken before paying, because the order leaves its set while the animation request
 * and the tip still need them.
 */
#include "sim/OrderRewardAction.h"

#include <memory>

#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

namespace {

OrderInfoSet* Finished() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->CompleteOrderInfo_Save() : nullptr;
}

// Gold and fame of one order paid in the full way.
BigNum FullGold(const OrderInfo& order) {
    return order.totalAmount * order.multiple;
}
// A fractional product is cut toward zero, so 7.5 would give 7.
int FullFame(const OrderInfo& order) {
    return static_cast<int>(order.multiple * order.fame);
}

}  // namespace

OrderRewardQuote OrderRewardAction::Query(const std::string& orderID, OrderPayout payout) {
    OrderRewardQuote quote;
    const OrderInfoSet* complete = Finished();
    const OrderInfo* order = complete ? complete->TryGet(orderID) : nullptr;
    if (!order) return quote;
    quote.refusal = ActionRefusal::None;
    // The order was found, so a size below 2 means it is the only one left. The payout is then
    // ignored: ValueOnly too gets the multiple and the fame.
    quote.collectsAll = complete->size() < 2;
    if (quote.collectsAll) {
        quote.gold = BigNum(0, 0);
        for (const auto& [id, each] : *complete) {
            quote.gold = quote.gold + FullGold(each);
            quote.fame += FullFame(each);
        }
    } else if (payout == OrderPayout::Full) {
        quote.gold = FullGold(*order);
        quote.fame = FullFame(*order);
    } else {
        quote.gold = order->totalAmount;
    }
    return quote;
}

bool OrderRewardAction::Execute(const std::string& orderIDText, const std::string& areaID,
                                OrderPayout payout) {
    // Its own copy: a caller's text may be the id inside the record paid and dropped here.
    const std::string orderID = orderIDText;
    const OrderRewardQuote quote = Query(orderID, payout);
    if (!quote.CanDo()) return false;
    if (quote.collectsAll) {
        OrderHelper::GetAllCompleteOrderReward(true);
        return true;
    }
    OrderInfoSet& complete = *Finished();
    // The order leaves its set; the request keeps a copy of it.
    auto kept = std::make_shared<OrderInfo>(*complete.TryGet(orderID));
    if (payout == OrderPayout::Full) {
        OrderHelper::GetOrderReward(orderID);
    } else {
        PropsHelper::AddGoldNum(quote.gold);
        // GetOrderReward is not called on this path, so dropping the order and marking its file
        // happen here.
        complete.erase(orderID);
        SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::CompleteOrder);
    }
    auto request = std::make_shared<ReceptionAnimContext>();
    request->areaID = areaID;
    request->type = ReceptionAnimType::GetReward;
    // The raw pointer is taken before kept is moved from; keptOrder then keeps the copy alive as
    // long as the request.
    request->order = kept.get();
    request->keptOrder = std::move(kept);
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(request));
    IWindowDoor& door = WindowDoor::I();
    door.AddMenuTip(door.GetText("stats_label_orders") + ":", quote.gold.ToString(), Engine::Color::White());
    return true;
}

}  // namespace Brenlow::UI
