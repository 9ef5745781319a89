#pragma once

#include <cstddef>
#include <cstdint>

#include "core/BigNum.h"
#include "save/NullableString.h"
#include "save/ProductInfo.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

// A new order walks to the desk (WalkingOrder), is seated (Wait), produced (Producing, or Priority when
// moved to the front), finished (Complete) and paid.
enum class UIOrderState {
    Priority = 0,
    Producing = 1,
    Complete = 2,
    Wait = 3,
    Uncomplete = 4,
    Cancel = 5,
    WalkingOrder = 6,
    EmptyOrder = 7,
};

// A customer order.
struct OrderInfo {
    // The goods an order may carry: the rules give each order one, the reception's rows show this many
    // (the empty order of a first-level guest, EmptyOrder, carries none).
    static constexpr size_t MaxProductLines = 2;

    NullableString id;  // the order's key in its set
    int characterID = 0;
    int orderID = 0;  // order configuration id
    UIOrderState state = UIOrderState::Priority;
    int64_t deadLine = 0;    // Unix seconds
    int64_t createTime = 0;  // Unix seconds
    SaveList<ProductInfo> productList;
    BigNum totalAmount;  // gold paid for the order
    int fame = 0;        // fame paid for the order
    double multiple = 1.0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("characterID", characterID);
        v("orderID", orderID);
        v("state", state);
        v("deadLine", deadLine);
        v("createTime", createTime);
        v("productList", productList);
        v("totalAmount", totalAmount);
        v("fame", fame);
        v("multiple", multiple);
    }
};

}  // namespace Brenlow::UI
