#pragma once

#include <cstdint>
#include <string>

#include "core/BigNum.h"
#include "save/NullableString.h"

namespace Brenlow::UI {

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

enum class UIEventState {
    Enter = 0,
    Start = 1,
    Complete = 2,
    Cancel = 3,
    UnComplete = 4,
    Effect = 5,
};

inline std::string ToString(UIEventType type) {
    switch (type) {
        case UIEventType::None:
            return "None";
        case UIEventType::richsponsor:
            return "richsponsor";
        case UIEventType::bossbuyall:
            return "bossbuyall";
        case UIEventType::instantgrow:
            return "instantgrow";
        case UIEventType::rest:
            return "rest";
        case UIEventType::sleep:
            return "sleep";
        case UIEventType::stuck:
            return "stuck";
        case UIEventType::thirsty:
            return "thirsty";
        case UIEventType::whistle:
            return "whistle";
        case UIEventType::daydream:
            return "daydream";
    }
    return std::to_string(static_cast<int>(type));
}

inline std::string ToString(UIEventState state) {
    switch (state) {
        case UIEventState::Enter:
            return "Enter";
        case UIEventState::Start:
            return "Start";
        case UIEventState::Complete:
            return "Complete";
        case UIEventState::Cancel:
            return "Cancel";
        case UIEventState::UnComplete:
            return "UnComplete";
        case UIEventState::Effect:
            return "Effect";
    }
    return std::to_string(static_cast<int>(state));
}

// A random or bubble event.
struct EventDetailInfo {
    NullableString id;    // the event's key
    int eventID = 0;      // event configuration id
    int randomID = 0;     // configuration row it was drawn from
    int64_t endTime = 0;  // global event: Unix seconds of its end; bubble event: remaining seconds
    int duration = 0;     // seconds
    UIEventType type = UIEventType::None;
    UIEventState state = UIEventState::Enter;
    BigNum coin;       // reward
    int interval = 0;  // seconds before the next event of the same row may be created
    NullableString areaID;
    NullableString subID;  // the worker, porter or operator it is shown on

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("eventID", eventID);
        v("randomID", randomID);
        v("endTime", endTime);
        v("duration", duration);
        v("type", type);
        v("state", state);
        v("coin", coin);
        v("interval", interval);
        v("areaID", areaID);
        v("subID", subID);
    }
};

}  // namespace Brenlow::UI
