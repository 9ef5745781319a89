#pragma once

#include <functional>
#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

enum class CommonTipStyle {
    Default = 0,  // a plain confirm button
    Diamond = 1,  // the button shows a diamond price
    Convert = 2,  // an exchange panel with a diamond price
};

// Open arguments of the confirm dialog. Either action runs after the dialog has closed by its button.
class CommonTipWindowContextData : public BaseWindowContextData {
public:
    CommonTipStyle commonTipStyle = CommonTipStyle::Default;
    std::string title;
    std::string content;
    std::string buttonText;  // a price in the Diamond and Convert styles
    std::function<void()> confirmAction;
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
