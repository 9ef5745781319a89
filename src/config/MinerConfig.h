/*
 * Pairs a miner's id, name and art with its level rows. The rows go to the visitor as one field,
 * infos, and their rules live in MinerLevelConfig.
 */
#pragma once

#include <string>
#include <vector>

#include "config/MinerLevelConfig.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One miner (asset "Miner").
struct MinerConfig {
    int id = 0;
    std::string nameKey;
    std::string resChara;
    std::vector<MinerLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("resChara", resChara);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
