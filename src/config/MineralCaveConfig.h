/*
 * Describes a cave by its mineral, its unlock price, a miner group and nested level rows, which
 * bring their own rules.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"
#include "config/MineralCaveLevelConfig.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One mineral cave (asset "Caves").
struct MineralCaveConfig {
    int id = 0;
    std::string nameKey;
    // A list, so a cave can ask for more than one kind of payment.
    std::vector<StringKeyValue> unlockPrice;
    int mineralId = 0;
    std::vector<int> minerGroup;
    std::vector<MineralCaveLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("unlockPrice", unlockPrice);
        // Accepts just the ids in Rule::Ores, so a new ore has to join that set before a cave can
        // name it.
        v("mineralId", mineralId, Rule::OneOf(Rule::Ores, "must be iron ore 100005 or copper ore 100006"));
        v("minerGroup", minerGroup);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
