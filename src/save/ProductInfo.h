#pragma once

namespace Brenlow::UI {

// One line of a customer order.
struct ProductInfo {
    int id = 0;           // prop id
    int total = 0;        // units asked
    int completeNum = 0;  // units delivered

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("total", total);
        v("completeNum", completeNum);
    }
};

}  // namespace Brenlow::UI
