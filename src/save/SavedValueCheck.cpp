#include "save/SavedValueCheck.h"

#include <climits>
#include <cmath>
#include <sstream>

#include "engine/io/Log.h"

namespace Brenlow::UI {

namespace {

// The rules pay an order once or double; anything up to a hundredfold is kept as the file has it.
constexpr double MaxMultiple = 100.0;

template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Brings the value into [lo, hi] (a value that is no number goes to `fallback`); logs and says so when it
// had to.
template <class T>
bool Clamp(T& value, T lo, T hi, T fallback, const std::string& file, const std::string& record,
           const char* field) {
    T sane = value;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) sane = fallback;
    }
    if (sane < lo) sane = lo;
    if (sane > hi) sane = hi;
    if (sane == value) return false;
    Engine::Log::Warning("Save file " + file + ": " + record + " " + field + " was " + Text(value) +
                         ", read as " + Text(sane));
    value = sane;
    return true;
}

// The goods of an order are what its row shows: one to MaxProductLines of them, none only for the empty
// order of a first-level guest. Another count is reported and kept as the file has it; the rows show what
// fits.
void CheckGoods(const OrderInfo& order, const std::string& file, const std::string& record) {
    const size_t lines = order.productList.size();
    const bool none = order.state == UIOrderState::EmptyOrder;
    if (none ? lines == 0 : lines >= 1 && lines <= OrderInfo::MaxProductLines) return;
    Engine::Log::Error("Save file " + file + ": " + record + " carries " + std::to_string(lines) +
                       (none
                            ? " goods; an empty order carries none"
                            : " goods; an order carries 1 to " + std::to_string(OrderInfo::MaxProductLines)));
}

bool Order(OrderInfo& order, const std::string& file) {
    const std::string record = "order " + order.id.str();
    CheckGoods(order, file, record);
    bool changed = Clamp(order.multiple, 0.0, MaxMultiple, 1.0, file, record, "multiple");
    // What the order pays in fame, multiple times fame, stays an int.
    changed |= Clamp(order.fame, 0, static_cast<int>(INT_MAX / MaxMultiple), 0, file, record, "fame");
    for (ProductInfo& line : order.productList) {
        changed |= Clamp(line.total, 0, INT_MAX, 0, file, record, "productList.total");
        changed |= Clamp(line.completeNum, 0, INT_MAX, 0, file, record, "productList.completeNum");
    }
    return changed;
}

}  // namespace

bool SavedValueCheck::Orders(OrderInfoSet& set, const std::string& file) {
    bool changed = false;
    for (auto& [id, order] : set) changed |= Order(order, file);
    return changed;
}

bool SavedValueCheck::Orders(AutoOrderInfoSet& list, const std::string& file) {
    bool changed = false;
    for (OrderInfo& order : list) changed |= Order(order, file);
    return changed;
}

bool SavedValueCheck::Storages(StorageInfoSet& set, const std::string& file) {
    bool changed = false;
    for (auto& [id, pile] : set) {
        for (StorageProp& item : pile.props) {
            const std::string record = "pile " + id + " item " + std::to_string(item.id);
            changed |= Clamp(item.max, 0, INT_MAX, 0, file, record, "max");
            changed |= Clamp(item.num, 0, item.max, 0, file, record, "num");
            changed |= Clamp(item.preMinusNum, 0, INT_MAX, 0, file, record, "preMinusNum");
            changed |= Clamp(item.preAddNum, 0, INT_MAX, 0, file, record, "preAddNum");
        }
    }
    return changed;
}

}  // namespace Brenlow::UI
