#pragma once

namespace Brenlow::UI {

// One kind of goods kept in a storage pile.
struct StorageProp {
    int id = 0;           // prop id
    int num = 0;          // units in stock
    int max = 0;          // capacity
    int preMinusNum = 0;  // units promised to carriers on their way to take them
    int preAddNum = 0;    // space promised to carriers on their way to deliver

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("num", num);
        v("max", max);
        v("preMinusNum", preMinusNum);
        v("preAddNum", preAddNum);
    }
};

}  // namespace Brenlow::UI
