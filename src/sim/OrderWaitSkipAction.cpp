/*
 * Makes the next guests due at once and runs the ordinary order creation for them, provided there
 * is a reception.
 */
#include "sim/OrderWaitSkipAction.h"

#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/MakingOrders.h"
#include "sim/OrderHelper.h"

namespace Brenlow::UI {

namespace {
constexpr const char* RewardToken = "u3hse6";
}  // namespace

ActionQuote OrderWaitSkipAction::Query() {
    ActionQuote quote;
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save || !save->GetReceptionAreaInfo()) quote.refusal = ActionRefusal::NotOffered;
    return quote;
}

bool OrderWaitSkipAction::Execute() {
    if (!Query().CanDo()) return false;
    // The stored time has to be now before CheckOrderCreate runs, as that creates orders only when
    // their time has come. The waiting display is updated last, so that it goes by the new orders.
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime,
                                        TimeUtility::GetCurrentTimestamp());
    OrderHelper::CheckOrderCreate(true);
    MakingOrders::CheckWaitingOrderEmpty();
    NativeBridge::AdjustHelper::SendReport(RewardToken);
    NativeBridge::DKHelper::SendCountingReport("recruit_guests", 0, "");
    return true;
}

}  // namespace Brenlow::UI
