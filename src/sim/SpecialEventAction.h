#pragma once

#include <string>

#include "core/BigNum.h"
#include "save/EventDetailInfo.h"
#include "sim/ActionQuote.h"

namespace Brenlow::UI {

struct EventConfig;

// The offers of the special events (the rich sponsor's gold, the buyer who takes every product, the
// instant growth): taken for a rewarded video or for diamonds, or declined.
struct SpecialEventAction {
    // The instant growth waits this long after the camera moved (the helicopter's flight) before the
    // trees turn.
    static constexpr float GrowDelaySeconds = 1.75f;

    // The video that takes the offer of a kind; empty for a kind without an offer.
    static const char* VideoID(UIEventType type);
    // The diamonds that take an event's offer without a video: its row's third value (0 without a row).
    // Changes nothing.
    static ActionQuote QuerySkip(const EventConfig* row);
    struct Taken {
        bool done = false;  // false, with nothing changed, when refused
        // The camera went to a growing tree: the growth follows after GrowDelaySeconds, scheduled here.
        bool growthDue = false;
    };
    // Takes the offer of event `id` (its row `row`) of kind `type`, worth `coins` gold: paid with the
    // row's diamonds (refused when they fall short) or with the video watched (counted); reported; the
    // gold paid (the buyer sells every product storage first), or the camera sent to a growing tree and
    // every growing tree grown after the flight; the event completed.
    static Taken Take(const std::string& id, const EventConfig* row, UIEventType type, const BigNum& coins,
                      bool byVideo);
    // The offer declined: the event ends as cancelled.
    static void Decline(const std::string& id);
};

}  // namespace Brenlow::UI
