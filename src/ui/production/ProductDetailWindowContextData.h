#pragma once

#include <functional>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the product detail window on one product of a machine.
class ProductDetailWindowContextData : public BaseWindowContextData {
public:
    int id = 0;
    bool unlock = false;    // the product's level is reached
    bool isTarget = false;  // the product comes with the next level
    std::function<void()> closeAction;
};

}  // namespace Brenlow::UI
