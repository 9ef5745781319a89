/*
 * Sells a manager's skin for the currency its row names: tickets, diamonds or gold. The quote
 * settles the price and any refusal without changing state, and the purchase starts from that same
 * quote, so both follow one set of rules. After the charge and its report, ManagerHelper records
 * the skin and puts it on.
 */
#include "sim/ManagerSkinAction.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "config/ManagerSkinConfig.h"
#include "events/PropChangeEvent.h"
#include "platform/DKHelper.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

using NativeBridge::DKHelper;

namespace {

// The whole text as an integer; 0 for an empty text or one with anything else in it.
int IntOrZero(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "120"
    // gives 120, while "120x", " 120" and a number beyond int's range give 0.
    return text.empty() || ec != std::errc() || at != end ? 0 : value;
}

}  // namespace

bool ManagerSkinAction::Owns(int managerID, int skinID) {
    const ManagerDetailInfo* info = ManagerHelper::GetManager(managerID);
    return info &&
           std::find(info->SkinIDList.begin(), info->SkinIDList.end(), skinID) != info->SkinIDList.end();
}

ActionQuote ManagerSkinAction::Query(int managerID, const ManagerSkinConfig& skin) {
    ActionQuote quote{skin.priceType, BigNum(0), ActionRefusal::None};
    switch (skin.priceType) {
        case PropsHelper::PROPID_MANAGER_TICKET:
            quote.price = BigNum(IntOrZero(skin.priceValue));
            if (PropsHelper::GetProp(PropsHelper::PROPID_MANAGER_TICKET, 0) < IntOrZero(skin.priceValue))
                quote.refusal = ActionRefusal::ShortOfProp;
            break;
        case PropsHelper::PROPID_DIAMOND:
            quote.price = BigNum(skin.priceValue);
            if (PropsHelper::GetDiamondNum() < quote.price) quote.refusal = ActionRefusal::ShortOfDiamonds;
            break;
        case PropsHelper::PROPID_GOLD:
            quote.price = BigNum(skin.priceValue);
            if (PropsHelper::GetGoldNum() < quote.price) quote.refusal = ActionRefusal::ShortOfGold;
            break;
        default:
            // Returns at once, so the ownership check below cannot replace this refusal with
            // Owned.
            quote.refusal =
                ActionRefusal::NotOffered;  // a price no one can pay; the configuration check refuses it
            return quote;
    }
    // Runs after the price check and overrides it: a skin already owned reads Owned even when the
    // gold is also short.
    if (!ManagerHelper::GetManager(managerID))
        quote.refusal = ActionRefusal::NotOffered;
    else if (Owns(managerID, skin.id))
        quote.refusal = ActionRefusal::Owned;
    return quote;
}

bool ManagerSkinAction::Buy(int managerID, const ManagerSkinConfig& skin) {
    const ActionQuote quote = Query(managerID, skin);
    if (!quote.CanDo()) return false;
    const std::string id = std::to_string(skin.id);
    // This is the charge for tickets but only the reported figure for diamonds and gold, which are
    // charged by the BigNum in the quote.
    const int amount = IntOrZero(skin.priceValue);
    switch (skin.priceType) {
        case PropsHelper::PROPID_MANAGER_TICKET:
            PropsHelper::ChangeProp(PropsHelper::PROPID_MANAGER_TICKET, -amount, false);
            // Published after the charge, so a listener that reads the count finds it already
            // lowered.
            PropChangeEvent::Trigger(PropChangeType::ManagerTicket);
            DKHelper::SendResUseReport(DKHelper::R_ID_exchange_card, DKHelper::R_Key_buy_skin_exchange,
                                       amount, id);
            break;
        case PropsHelper::PROPID_DIAMOND:
            PropsHelper::RemoveDiamondNum(quote.price);
            DKHelper::SendResUseReport(DKHelper::R_ID_diamond, DKHelper::R_Key_buy_skin_diamond, amount, id);
            break;
        case PropsHelper::PROPID_GOLD:
            PropsHelper::RemoveGoldNum(quote.price);
            DKHelper::SendResUseReport(DKHelper::R_ID_cash, DKHelper::R_Key_buy_skin_cash, amount, id);
            break;
        // Query refuses these price types already; returning here keeps a type added only there
        // from giving the skin away unpaid.
        default:
            return false;
    }
    // The skin has to be on the manager's list before it is worn, as ChangeManagerSkin puts on
    // bought skins.
    ManagerHelper::AddManagerSkin(managerID, skin.id);
    ManagerHelper::ChangeManagerSkin(managerID, skin.id);
    return true;
}

}  // namespace Brenlow::UI
