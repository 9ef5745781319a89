#pragma once

#include <string>

#include "core/BigNum.h"
#include "events/window/ShowWindowData.h"
#include "save/EventDetailInfo.h"

namespace Brenlow::UI {

// Opens the window of a special event with its reward.
class EventWindowContextData : public BaseWindowContextData {
public:
    UIEventType type = UIEventType::richsponsor;
    BigNum coinNum;
    std::string id;
};

}  // namespace Brenlow::UI
