/*
 * Binds one hut level's JSON keys to its fields. JsonFields first runs the inherited LevelFields
 * and then names its own fields on the same visitor, so base and own keys belong to one row.
 */
#pragma once

#include <string>

#include "config/AreaLevelRow.h"
#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One lumberjack hut level (asset "Harvest").
struct HarvestConfig : AreaLevelRow {
    std::string goldValue;
    int attackDamage = 0;
    double attackSpeed = 0.0;
    // The default 0 lies below the floor of 1 that JsonFields names, so a usable row has to bring
    // its own value.
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string descCurrentValue;
    std::string descNextLevel;

    template <class V>
    void JsonFields(V& v) {
        LevelFields(v);
        v("goldValue", goldValue, Rule::Digits);
        v("attackDamage", attackDamage, Rule::Positive);
        v("attackSpeed", attackSpeed, Rule::Positive);
        v("quantity", quantity, Rule::AtLeast(1));
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("descCurrentValue", descCurrentValue);
        v("descNextLevel", descNextLevel);
    }
};

}  // namespace Brenlow::UI
