/*
 * Quotes and carries out serving one waiting order first for diamonds; Execute acts only on the
 * quote Query gives, so both go by the same conditions.
 */
#include "sim/OrderPriorityAction.h"

#include <string_view>

#include "config/ConfigManager.h"
#include "save/SaveInfoManager.h"
#include "sim/MakingOrders.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

constexpr int GV_PriorityPrice = 8;

OrderInfo* Waiting(const std::string& id) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save ? save->WaitingOrderInfo_Save() : nullptr;
    return waiting ? waiting->TryGet(id) : nullptr;
}

}  // namespace

ActionQuote OrderPriorityAction::Query(const std::string& orderID) {
    const ConfigManager* config = ConfigManager::I();
    const std::string* text = config ? config->GetGlobalValue(GV_PriorityPrice) : nullptr;
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, text ? BigNum(std::string_view(*text)) : BigNum(0),
                      ActionRefusal::None};
    // Finding the order proves that the save manager exists, so the second half may use it
    // directly. This test comes before the one on diamonds, so an order that is gone is answered
    // NotOffered even when the diamonds are short too.
    if (!Waiting(orderID) || SaveInfoManager::I()->HasPriorityOrder())
        quote.refusal = ActionRefusal::NotOffered;
    else if (PropsHelper::GetDiamondNum() < quote.price)
        quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

bool OrderPriorityAction::Execute(const std::string& orderID) {
    const ActionQuote quote = Query(orderID);
    if (!quote.CanDo()) return false;
    PropsHelper::RemoveDiamondNum(quote.price);
    MakingOrders::AddOrderToFirstMaking(*Waiting(orderID));
    return true;
}

}  // namespace Brenlow::UI
