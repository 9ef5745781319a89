#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// What a machine kind's row starts with, for the furniture machines and the cutting machine kinds alike:
// its id and name, what unlocks it and how long its first build takes. Each kind's row adds its own
// fields and its level rows after these.
struct MachineKindRow {
    int id = 0;
    std::string nameKey;
    int unlockTypeKey = 0;
    int unlockValue = 0;
    int buildTime = 0;

    template <class V>
    void KindFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("unlockTypeKey", unlockTypeKey);
        v("unlockValue", unlockValue);
        v("buildTime", buildTime, Rule::AtLeast(0));
    }
};

}  // namespace Brenlow::UI
