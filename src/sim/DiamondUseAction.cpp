/*
 * Weighs a diamond price against the diamonds held; Pay goes through Query before it removes
 * anything, so holding 50 covers a price of 50 but not 51.
 */
#include "sim/DiamondUseAction.h"

#include "sim/PropsHelper.h"

namespace Brenlow::UI {

ActionQuote DiamondUseAction::Query(const BigNum& diamonds) {
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, diamonds, ActionRefusal::None};
    if (PropsHelper::GetDiamondNum() < diamonds) quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

bool DiamondUseAction::Pay(const BigNum& diamonds) {
    if (!Query(diamonds).CanDo()) return false;
    PropsHelper::RemoveDiamondNum(diamonds);
    return true;
}

}  // namespace Brenlow::UI
