/*
 * Describes the desk, queue, guest and cooldown values of one reception level, plus an effect. Its
 * level counts the same thing as the level in ProgressionConfig, since that is what rows are
 * looked up by.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One reception level, looked up by the progression level (asset "Reception").
struct ReceptionConfig {
    int level = 0;
    int desk = 0;
    int lineCap = 0;
    int guestCap = 0;
    int guestPer = 0;
    int cooldown = 0;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string resKey;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        // For an int, Positive and AtLeast(1) admit the same values, so the default 0 of desk,
        // cooldown and the three guest and line fields passes neither.
        v("desk", desk, Rule::Positive);
        v("lineCap", lineCap, Rule::AtLeast(1));
        v("guestCap", guestCap, Rule::AtLeast(1));
        v("guestPer", guestPer, Rule::AtLeast(1));
        v("cooldown", cooldown, Rule::Positive);
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("resKey", resKey);
    }
};

}  // namespace Brenlow::UI
