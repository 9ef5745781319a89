/*
 * Holds one row of the customer look table and hands its fields to a visitor, with a rule beside
 * the id and the level.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One customer look (asset "Character").
struct CharacterConfig {
    int id = 0;
    std::string resKey;
    std::string resSkinKey;
    int type = 0;
    int level = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("resKey", resKey);
        v("resSkinKey", resSkinKey);
        v("type", type);
        v("level", level, Rule::AtLeast(1));
    }
};

}  // namespace Brenlow::UI
