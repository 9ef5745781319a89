#pragma once

#include "core/BigNum.h"

namespace Brenlow::UI {

// One line of a train order.
struct TrainOrderInfo {
    int propID = 0;
    int curValue = 0;  // delivered
    int maxValue = 0;  // asked
    BigNum curBigValue;
    BigNum maxBigValue;

    template <class V>
    void JsonFields(V& v) {
        v("propID", propID);
        v("curValue", curValue);
        v("maxValue", maxValue);
        v("curBigValue", curBigValue);
        v("maxBigValue", maxBigValue);
    }
};

}  // namespace Brenlow::UI
