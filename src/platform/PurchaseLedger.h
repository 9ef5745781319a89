#pragma once

#include <string>

#include "platform/ProductBean.h"

namespace Brenlow::NativeBridge {

// The purchases already granted, by the store's order id, kept in the preference store so that a success
// heard twice or delivered again after a reset grants once. A product without an order id cannot be told
// apart from a new purchase of the same pack and is always granted.
class PurchaseLedger {
public:
    // True the first time an order is seen (and records it); false for an order granted before.
    static bool TakeOnce(const ProductBean::ProductInfo& product);
    static bool WasHandled(const std::string& orderID);

private:
    static constexpr const char* KEY_FLAG = "Purchase_Handled_";
};

}  // namespace Brenlow::NativeBridge
