#pragma once

#include <string>

#include "core/BigNum.h"
#include "save/EventDetailInfo.h"
#include "ui/framework/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the window of a special event with its reward.
class EventWindowContextData : public BaseWindowContextData {
public:
    UIEventType type = UIEventType::richsponsor;
    BigNum coinNum;
    std::string id;
};

}  // namespace Brenlow::UI
