#pragma once

#include <functional>
#include <utility>

#include "core/BigNum.h"
#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Open arguments of the spend-diamonds dialog.
class DiamondUseWindowContextData : public BaseWindowContextData {
public:
    DiamondUseWindowContextData(BigNum num_, std::function<void()> confirmAction_,
                                std::function<void()> closeAction_)
        : num(num_), confirmAction(std::move(confirmAction_)), closeAction(std::move(closeAction_)) {}

    BigNum num;                           // the diamonds to spend
    std::function<void()> confirmAction;  // after they are taken and the dialog has closed
    std::function<void()> closeAction;    // after the dialog has closed by its close button
    // The action of the rules the diamonds buy, which charges them itself; false keeps the dialog open,
    // nothing taken. None: the dialog takes num itself (DiamondUseAction).
    std::function<bool()> spend;
};

}  // namespace Brenlow::UI
