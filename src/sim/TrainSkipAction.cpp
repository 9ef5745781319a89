/*
 * Offers and carries out the early return of a waiting train, paid with diamonds or with a video.
 * Each execute method tests the same conditions as its query, so a train that has come back since
 * the query is refused. The state change itself is left to TrainHelper::SkipTrainWaitTime.
 */
#include "sim/TrainSkipAction.h"

#include "platform/DKHelper.h"
#include "save/TrainDetailInfo.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"

namespace Brenlow::UI {

namespace {

bool Away(const std::string& trainAreaID) {
    const TrainDetailInfo* train = TrainHelper::GetTrainInfo(trainAreaID);
    return train && train->animState == TrainAnimState::WaitForback;
}

// The quote with its price as a whole number of diamonds, read once.
ActionQuote Quote(const std::string& trainAreaID, int& price) {
    price = TrainHelper::GetSkipTrainWaitPrice(trainAreaID);
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, BigNum(price), ActionRefusal::None};
    // A price below 1 also refuses a train that is still marked as waiting though its time is up;
    // the skip would otherwise be free.
    if (!Away(trainAreaID) || price < 1)
        quote.refusal = ActionRefusal::NotOffered;
    else if (PropsHelper::GetDiamondNum() < quote.price)
        quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

}  // namespace

ActionQuote TrainSkipAction::Query(const std::string& trainAreaID) {
    int price = 0;
    return Quote(trainAreaID, price);
}

bool TrainSkipAction::Execute(const std::string& trainAreaID) {
    int price = 0;
    const ActionQuote quote = Quote(trainAreaID, price);
    if (!quote.CanDo()) return false;
    // Not null here, since Quote refuses a train without a record. The same `price` goes into the
    // report and the quote, so both name one amount.
    const TrainDetailInfo* train = TrainHelper::GetTrainInfo(trainAreaID);
    NativeBridge::DKHelper::SendResUseReport(NativeBridge::DKHelper::R_ID_diamond,
                                             NativeBridge::DKHelper::R_Key_speed_train_order, price,
                                             std::to_string(train->orderID));
    PropsHelper::RemoveDiamondNum(quote.price);
    TrainHelper::SkipTrainWaitTime(trainAreaID);
    return true;
}

ActionQuote TrainSkipAction::QueryVideo(const std::string& trainAreaID) {
    return ActionQuote{0, BigNum(0), Away(trainAreaID) ? ActionRefusal::None : ActionRefusal::NotOffered};
}

bool TrainSkipAction::ExecuteVideo(const std::string& trainAreaID) {
    // Counted before the check: the video was watched even if the train came back meanwhile.
    PlayerHelper::AddVideoCount(VideoAdID);
    if (!QueryVideo(trainAreaID).CanDo()) return false;
    TrainHelper::SkipTrainWaitTime(trainAreaID);
    return true;
}

}  // namespace Brenlow::UI
