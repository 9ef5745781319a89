#pragma once

#include <functional>
#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Open arguments of the bubble-event window. The video button runs ADAction after a rewarded video; the
// price button, when the price is still covered and the bubble still on (IsLive), takes propStr diamonds
// when propID is diamonds (100002) and then runs PropAction; the close button runs CloseAction. Each
// button closes the window.
class BubbleEventWindowContextData : public BaseWindowContextData {
public:
    int type = 1;  // 1: only the video button, 2: only the price button
    std::string ADID;
    std::string titleStr;
    std::string desStr;
    std::string closeStr;
    std::string propStr;  // the price as text
    int propID = 0;       // the price's prop id
    std::function<void()> ADAction;
    std::function<void()> PropAction;
    std::function<void()> CloseAction;
    // Whether the bubble is still on; empty counts as on.
    std::function<bool()> IsLive;
};

}  // namespace Brenlow::UI
