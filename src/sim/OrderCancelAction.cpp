/*
 * Removes a waiting order and tells the scene about it. Execute repeats the check of Query, so a
 * stale id changes nothing, and then works in a fixed order: mark, copy, erase, write, announce.
 */
#include "sim/OrderCancelAction.h"

#include <memory>

#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/MakingOrders.h"

namespace Brenlow::UI {

namespace {

OrderInfoSet* Waiting() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->WaitingOrderInfo_Save() : nullptr;
}

}  // namespace

ActionQuote OrderCancelAction::Query(const std::string& orderID) {
    ActionQuote quote;
    const OrderInfoSet* waiting = Waiting();
    if (!waiting || !waiting->contains(orderID)) quote.refusal = ActionRefusal::NotOffered;
    return quote;
}

bool OrderCancelAction::Execute(const std::string& orderIDText) {
    // Its own copy: a caller's text may be the id inside the record dropped here.
    const std::string orderID = orderIDText;
    if (!Query(orderID).CanDo()) return false;
    SaveInfoManager* save = SaveInfoManager::I();
    // The dereferences here and below rely on Query having found both the set and the id.
    OrderInfoSet& waiting = *Waiting();
    OrderInfo& seated = *waiting.TryGet(orderID);
    seated.state = UIOrderState::Cancel;
    // Copied after the state change, so the copy carries Cancel, and before the erase, which ends
    // the record behind seated.
    auto kept = std::make_shared<OrderInfo>(seated);
    waiting.erase(orderID);
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    auto request = std::make_shared<ReceptionAnimContext>();
    request->areaID = save->ReceptionAreaID();
    request->type = ReceptionAnimType::Cancel;
    // The raw pointer is taken before kept is moved away; afterwards kept would be null.
    request->order = kept.get();
    request->keptOrder = std::move(kept);
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(request));
    if (waiting.empty()) MakingOrders::CheckWaitingOrderEmpty();
    return true;
}

}  // namespace Brenlow::UI
