#pragma once

#include <functional>
#include <string>

#include "ui/framework/ShowWindowData.h"

namespace Brenlow::UI {

enum class CommonTipStyle {
    Default = 0,  // plain confirm
    Diamond = 1,  // the button shows a diamond price
};

// Open arguments of the confirm dialog.
class CommonTipWindowContextData : public BaseWindowContextData {
public:
    CommonTipStyle commonTipStyle = CommonTipStyle::Default;
    std::string title;
    std::string content;
    std::string buttonText;
    std::function<void()> confirmAction;  // run when the player confirms
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
