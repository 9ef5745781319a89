#pragma once

#include <string>

#include "events/anim/AnimEventContext.h"
#include "save/EventDetailInfo.h"

// The kinds and states of the saved event records.
using UIEventState = Brenlow::UI::UIEventState;
using UIEventType = Brenlow::UI::UIEventType;

// A bubble or visitor event. The answer needs `id` (the event record).
class SpecialEventAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::SpecialEvent;

    UIEventState state = UIEventState::Enter;
    UIEventType eventType = UIEventType::None;
    std::string id;        // the event record's id
    std::string subID;     // the worker or machine that shows the bubble
    bool isPause = false;  // the event stops the worker
};
