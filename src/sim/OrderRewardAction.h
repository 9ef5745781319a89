#pragma once

#include <string>

#include "core/BigNum.h"
#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// How a reward tap pays one finished order: the reception window's way (value and fame times the
// order's multiple, counted as a finished manual order), or the older window's (the value alone).
enum class OrderPayout { Full, ValueOnly };

// The answer of a query, read without changing anything.
struct OrderRewardQuote {
    // NotOffered: no finished order of that id waits for its reward.
    ActionRefusal refusal = ActionRefusal::NotOffered;
    // The last finished order: the tap collects every finished order at once, in the full way.
    bool collectsAll = false;
    // What the tap pays: this order alone, or all of them when collectsAll.
    BigNum gold;
    int fame = 0;

    bool CanDo() const { return refusal == ActionRefusal::None; }
};

// A reward tap on a finished order of a reception window. While another order is finished too the order
// is paid on its own: gold (and fame) added, the order dropped from the finished set, the CompleteOrder
// file marked, the desk's GetReward request holding a kept copy of the order and the HUD tip of the gold.
// The last finished order collects them all (OrderHelper::GetAllCompleteOrderReward), which announces
// itself.
//
//   if (OrderRewardAction::Query(id).CanDo()) OrderRewardAction::Execute(id, receptionAreaID);
struct OrderRewardAction {
    static OrderRewardQuote Query(const std::string& orderID, OrderPayout payout = OrderPayout::Full);
    // False, with nothing changed, when the query refuses. areaID is the desk the request names.
    static bool Execute(const std::string& orderID, const std::string& areaID,
                        OrderPayout payout = OrderPayout::Full);
};

}  // namespace Brenlow::UI
