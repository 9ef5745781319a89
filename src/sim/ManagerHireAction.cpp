/*
 * Sells a manager for diamonds in two steps: a quote that changes nothing, and an execution that
 * takes a fresh quote before it acts. The hire goes through ManagerHelper, and the diamonds leave
 * through PropsHelper once it has succeeded, after which the spending is reported.
 */
#include "sim/ManagerHireAction.h"

#include <string>

#include "core/Debuger.h"
#include "core/NumberText.h"
#include "platform/EventReportManager.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

ActionQuote ManagerHireAction::Query(int managerID) {
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, ManagerHelper::GetManagerUnlockPrice(),
                      ActionRefusal::None};
    // The first reason found wins, so an owned manager reads Owned even when the diamonds fall
    // short too. Holding exactly the price is enough.
    if (!ManagerHelper::GetManagerConfig(managerID))
        quote.refusal = ActionRefusal::NotOffered;
    else if (ManagerHelper::HasManager(managerID))
        quote.refusal = ActionRefusal::Owned;
    else if (PropsHelper::GetDiamondNum() < quote.price)
        quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

bool ManagerHireAction::Execute(int managerID) {
    const ActionQuote quote = Query(managerID);
    if (quote.refusal == ActionRefusal::NotOffered || quote.refusal == ActionRefusal::Owned) {
        // An offer that went stale while it stood open, or a desk naming no manager of the tables.
        Debuger::LogError("managers: manager " + std::to_string(managerID) +
                          (quote.refusal == ActionRefusal::Owned ? " is owned already; not hired again"
                                                                 : " has no row; not hired"));
        return false;
    }
    if (!quote.CanDo()) return false;
    // Charged only once the hire holds.
    if (!ManagerHelper::AddManager(managerID, true)) return false;
    PropsHelper::RemoveDiamondNum(quote.price);
    int spent = 0;
    // The report takes an int while the price is a BigNum; a price text that does not parse is
    // reported as 0.
    if (!NumberText::ParseTrimmed(quote.price.ToValueStr(), spent)) spent = 0;
    NativeBridge::EventReportManager::OnDiamondEvent("unlock_manager", true, spent,
                                                     std::to_string(managerID));
    return true;
}

}  // namespace Brenlow::UI
