/*
 * Adds level rows to the fields shared by machine kinds: KindFields visits id, name, unlock and
 * build time, then infos follows on the same visitor.
 */
#pragma once

#include <string>
#include <vector>

#include "config/MachineLevelConfig.h"

#include "config/ConfigRule.h"
#include "config/MachineKindRow.h"

namespace Brenlow::UI {

// One furniture machine (asset "Machine").
struct MachineConfig : MachineKindRow {
    std::vector<MachineLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        KindFields(v);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
