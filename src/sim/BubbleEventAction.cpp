/*
 * Settles a bubble event's offer either by price or by video. Pay asks Query first, charges
 * diamonds when they are the price, then runs the offer; RewardVideo runs the offer without a
 * query.
 */
#include "sim/BubbleEventAction.h"

#include "platform/AdjustHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

using NativeBridge::AdjustHelper;

ActionQuote BubbleEventAction::Query(int propID, const std::string& price,
                                     const std::function<bool()>& isLive) {
    // The price stays 0 unless the prop is diamonds: a price text of "500" for another prop is not
    // read into the quote.
    ActionQuote quote{propID, BigNum(0), ActionRefusal::None};
    if (propID == PropsHelper::PROPID_DIAMOND) {
        quote.price = BigNum(price);
        if (PropsHelper::GetDiamondNum() < quote.price) {
            quote.refusal = ActionRefusal::ShortOfDiamonds;
            return quote;
        }
    }
    // Reached only when the diamonds suffice, so a player short of them gets ShortOfDiamonds even
    // if the bubble is over, and `isLive` is not asked.
    if (isLive && !isLive()) quote.refusal = ActionRefusal::NotOffered;
    return quote;
}

bool BubbleEventAction::Pay(int propID, const std::string& price, const std::function<bool()>& isLive,
                            const std::function<void()>& offer) {
    const ActionQuote quote = Query(propID, price, isLive);
    if (!quote.CanDo()) return false;
    if (propID == PropsHelper::PROPID_DIAMOND) {
        PropsHelper::RemoveDiamondNum(quote.price);
        AdjustHelper::SendReport(AdjustHelper::Video_Event_thirsty_diamond);
    }
    if (offer) offer();
    return true;
}

void BubbleEventAction::RewardVideo(const std::function<void()>& offer) {
    if (offer) offer();
    AdjustHelper::SendReport(AdjustHelper::Video_Event_thirsty);
}

}  // namespace Brenlow::UI
