#pragma once

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// Chance in ten-thousandths that order number `id` pays double ("SeqRecruitOneTime", "SeqRecruitLoop").
struct OrderMultipleConfig {
    int id = 0;
    int sequence = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::AtLeast(1));
        v("sequence", sequence, Rule::Between(0, 10000));
    }
};

}  // namespace Brenlow::UI
