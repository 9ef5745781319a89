#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One item of a gacha group, second stage (asset "GachaStep2").
struct ManagerGachaPoolConfig {
    int id = 0;
    int gachaGroup = 0;
    int itemId = 0;
    std::string itemValue;
    int weight = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("gachaGroup", gachaGroup, Rule::AtLeast(1));
        v("itemId", itemId);
        v("itemValue", itemValue, Rule::CountText);  // cards or tickets won
        v("weight", weight, Rule::AtLeast(0));
    }
};

}  // namespace Brenlow::UI
