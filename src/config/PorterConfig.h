/*
 * Serves three assets with one row type, so a new field or a stricter rule affects forklifts,
 * carriers and log trucks together.
 */
#pragma once

#include <string>

#include "config/AreaLevelRow.h"
#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One level of a carrier kind (assets "Forklift", "Carrier", "LogTruck").
struct PorterConfig : AreaLevelRow {
    double speedRatio = 0.0;
    // Kept as text, whereas speedRatio is a number and TrackConfig holds its speed as a double.
    std::string speed;
    int capacity = 0;
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;

    template <class V>
    void JsonFields(V& v) {
        LevelFields(v);
        v("speedRatio", speedRatio, Rule::Positive);
        v("speed", speed);
        v("capacity", capacity, Rule::AtLeast(1));
        v("quantity", quantity, Rule::AtLeast(1));
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
    }
};

}  // namespace Brenlow::UI
