#pragma once

#include <functional>
#include <string>

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The offer of a bubble event, taken for a rewarded video or for its price.
struct BubbleEventAction {
    // The offer's price, `price` of prop `propID` (only diamonds are charged here; any other price is the
    // offer's own to take): ShortOfDiamonds when they fall short, else NotOffered when the bubble is over
    // (`isLive` answers false; empty counts as on). Changes nothing.
    static ActionQuote Query(int propID, const std::string& price, const std::function<bool()>& isLive);
    // Pays the diamonds and reports them, then runs `offer`. False, with nothing changed, when the query
    // refuses.
    static bool Pay(int propID, const std::string& price, const std::function<bool()>& isLive,
                    const std::function<void()>& offer);
    // The offer taken for a watched video: `offer` runs, and the video is reported.
    static void RewardVideo(const std::function<void()>& offer);
};

}  // namespace Brenlow::UI
