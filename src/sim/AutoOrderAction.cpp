/*
 * Offers the auto-order manager's purchase, rental and wait skip, with each refusable action
 * asking its own query before it changes anything. Ownership and diamonds go through PropsHelper,
 * while the order's due time goes through OrderHelper.
 */
#include "sim/AutoOrderAction.h"

#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {
constexpr int GV_ManagerPrice = 21;
}  // namespace

ActionQuote AutoOrderAction::QueryBuy() {
    const ConfigManager* config = ConfigManager::I();
    const std::string* text = config ? config->GetGlobalValue(GV_ManagerPrice) : nullptr;
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, text ? BigNum(std::string_view(*text)) : BigNum(0),
                      ActionRefusal::None};
    // Ownership is tested before the balance, so a player who has the manager gets Owned even when
    // short of diamonds. The price is filled in either way.
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_AutoOrder))
        quote.refusal = ActionRefusal::Owned;
    else if (PropsHelper::GetDiamondNum() < quote.price)
        quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

bool AutoOrderAction::Buy() {
    // The amount taken below is the one this quote tested against the balance.
    const ActionQuote quote = QueryBuy();
    if (!quote.CanDo()) return false;
    PropsHelper::RemoveDiamondNum(quote.price);
    // The last argument marks a rental: false hires for good, true in Rent does not.
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, false);
    return true;
}

void AutoOrderAction::Rent() {
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, true);
}

ActionQuote AutoOrderAction::QuerySkipWait() {
    ActionQuote quote;
    SaveInfoManager* save = SaveInfoManager::I();
    const AutoOrderInfoSet* running = save ? save->AutoOrderInfo_Save() : nullptr;
    // Just an existing, empty set leaves a wait to skip; a missing set is refused like one with an
    // order running.
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_AutoOrder) || !running || !running->empty())
        quote.refusal = ActionRefusal::NotOffered;
    return quote;
}

bool AutoOrderAction::SkipWait() {
    if (!QuerySkipWait().CanDo()) return false;
    // A second early, so the check below finds the time come.
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime,
                                        TimeUtility::GetCurrentTimestamp() - 1);
    OrderHelper::CheckAutoOrderCreate();
    // True tells that the due time was moved, not that an order was made, since the check creates
    // one only when some product can be made.
    return true;
}

}  // namespace Brenlow::UI
