/*
 * Ranks two orders by state first and by numeric id within a state.
 */
#include "sim/OrderComparer.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "save/OrderInfo.h"

namespace Brenlow::UI {

namespace {

// An id that is not a number reads as 0.
int64_t IdNumber(const std::string& id) {
    int64_t value = 0;
    auto r = std::from_chars(id.data(), id.data() + id.size(), value);
    return r.ec == std::errc() && r.ptr == id.data() + id.size() ? value : 0;
}

}  // namespace

int OrderComparer::Compare(const OrderInfo& x, const OrderInfo& y) {
    if (x.state != y.state) return static_cast<int>(x.state) - static_cast<int>(y.state);
    const int64_t a = IdNumber(x.id);
    const int64_t b = IdNumber(y.id);
    // Compared rather than subtracted, because the difference of two 64-bit ids may not fit the
    // int returned.
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace Brenlow::UI
