#pragma once

#include <string>

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The hurry of a mineral train that is away: for the diamonds of the started hours left
// (TrainHelper::GetSkipTrainWaitPrice, the one price of a skip), or for a rewarded video. Either brings the
// train back at once (TrainHelper::SkipTrainWaitTime).
//
//   if (TrainSkipAction::Query("train_1").CanDo()) TrainSkipAction::Execute("train_1");
//   // the video's reward:
//   TrainSkipAction::ExecuteVideo("train_1");
struct TrainSkipAction {
    static constexpr const char* VideoTag = "AD_SKIP_TRAINBACKTIME";
    static constexpr const char* VideoAdID = "ADID_SKIP_TRAINBACKTIME";

    // The diamonds of the skip against those held. NotOffered for a train that is not away or is due back
    // already (nothing to pay for); ShortOfDiamonds when they fall short. Changes nothing.
    static ActionQuote Query(const std::string& trainAreaID);
    // Skips for diamonds: refused as the query refuses, with nothing changed; else the diamonds are taken
    // and reported, and the train comes back.
    static bool Execute(const std::string& trainAreaID);
    // The skip by video, free of diamonds: NotOffered for a train that is not away. Changes nothing.
    static ActionQuote QueryVideo(const std::string& trainAreaID);
    // A rewarded video granted: counted as watched, then the train's wait skipped as QueryVideo allows,
    // without diamonds; one skip for each grant.
    static bool ExecuteVideo(const std::string& trainAreaID);
};

}  // namespace Brenlow::UI
