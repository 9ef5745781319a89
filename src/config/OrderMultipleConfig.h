#pragma once

namespace Brenlow::UI {

// Chance in ten-thousandths that order number `id` pays double ("SeqRecruitOneTime", "SeqRecruitLoop").
struct OrderMultipleConfig {
    int id = 0;
    int sequence = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("sequence", sequence);
    }
};

}  // namespace Brenlow::UI
