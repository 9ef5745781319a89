#pragma once

namespace Brenlow::UI {

struct OrderInfo;

// Display order of order lists: by state (prioritised, in production, finished, seated, the rest), then
// older orders first (the id read as a number).
//
//   std::sort(list.begin(), list.end(), [](const OrderInfo* a, const OrderInfo* b) {
//       return OrderComparer::Compare(*a, *b) < 0;
//   });
struct OrderComparer {
    static int Compare(const OrderInfo& x, const OrderInfo& y);
};

}  // namespace Brenlow::UI
