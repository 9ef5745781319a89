#pragma once

#include <string>

#include "sim/AnimEventContext.h"

enum class UIEventState {
    Enter = 0,
    Start = 1,
    Complete = 2,
    Cancel = 3,
    UnComplete = 4,
    Effect = 5,
};

enum class UIEventType {
    None = 0,
    richsponsor = 1,
    bossbuyall = 2,
    instantgrow = 3,
    rest = 4,
    sleep = 5,
    stuck = 6,
    thirsty = 7,
    whistle = 8,
    daydream = 9,
};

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
