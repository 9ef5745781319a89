/*
 * Names the fields of a cutting machine kind once for whichever visitor is passed in, with its
 * level rows nested inside.
 */
#pragma once

#include <string>
#include <vector>

#include "config/CuttingLevelConfig.h"

#include "config/ConfigRule.h"
#include "config/MachineKindRow.h"

namespace Brenlow::UI {

// One cutting machine kind (asset "Cutting"): 230001 planks, 230002 strips.
struct CuttingConfig : MachineKindRow {
    int brenlowType = 0;
    int brenlowValue = 0;
    std::vector<CuttingLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        KindFields(v);
        v("brenlowType", brenlowType);
        // A value left at its default 0 breaks this rule.
        v("brenlowValue", brenlowValue, Rule::Positive);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
