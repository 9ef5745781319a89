#pragma once

namespace Brenlow::NativeBridge {

// Kind of a store product. The native layer uses other numbers for them (ProductBean::SUB_CODE, INAPP_CODE).
enum class ProductType { SUB = 0, INAPP = 1 };

inline const char* ToString(ProductType type) {
    return type == ProductType::SUB ? "SUB" : "INAPP";
}

}  // namespace Brenlow::NativeBridge
