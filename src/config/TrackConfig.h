/*
 * Maps a porter level row to JSON keys with no rules. It does not derive from AreaLevelRow as
 * PorterConfig does, so level, stage and the level span are fields of its own.
 */
#pragma once

#include <string>

namespace Brenlow::UI {

// Porter level row of a layout that has no table; kept for its JSON form.
struct TrackConfig {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;
    double speed = 0.0;
    int capacity = 0;
    int quantity = 0;
    // An int here, while PorterConfig and the hut rows keep effectTypeKey as text, so the two JSON
    // forms are not interchangeable.
    int effectTypeKey = 0;
    int effectValue = 0;
    std::string descCurrentValue;
    std::string descNextLevel;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("stage", stage);
        v("minLevel", minLevel);
        v("maxLevel", maxLevel);
        v("priceType", priceType);
        v("priceValue", priceValue);
        v("speed", speed);
        v("capacity", capacity);
        v("quantity", quantity);
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("descCurrentValue", descCurrentValue);
        v("descNextLevel", descNextLevel);
    }
};

}  // namespace Brenlow::UI
