#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// What every level row of an area kind starts with (lumberjacks, planters, carriers, peeling and cutting
// machines): the level, its stage and the stage's level span, and the gold price of reaching it. Each
// kind's row adds its own fields after these.
//
//   struct PlanterConfig : AreaLevelRow {
//       template <class V> void JsonFields(V& v) { LevelFields(v); v("goldValue", goldValue); ... }
//   };
struct AreaLevelRow {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;

    template <class V>
    void LevelFields(V& v) {
        v("level", level);
        v("stage", stage, Rule::AtLeast(1));
        v("minLevel", minLevel, Rule::AtLeast(1));
        v("maxLevel", maxLevel, Rule::AtLeast(1));
        v("priceType", priceType,
          Rule::OneOf(Rule::LevelCurrencies, "must be gold (level-ups are paid in gold)"));
        v("priceValue", priceValue, Rule::Digits);
    }
};

}  // namespace Brenlow::UI
