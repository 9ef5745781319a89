#pragma once

#include <functional>

namespace Quorvel::Delegate {

// Completion callbacks of asynchronous steps: OnCallback<> takes nothing, OnCallback<bool> one bool,
// OnCallback<ProductType, ProductBean> two values, and so on. An empty one is "none": test before calling.
template <class... Args>
using OnCallback = std::function<void(Args...)>;

}  // namespace Quorvel::Delegate
