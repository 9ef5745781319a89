#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One item (asset "Item"): `itemType` 7 tickets, 8 fragments of manager `id`.
struct PropConfig {
    int id = 0;
    int itemType = 0;
    std::string itemNameKey;
    std::string itemDescKey;
    std::string itemIconKey;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("itemType", itemType);
        v("itemNameKey", itemNameKey);
        v("itemDescKey", itemDescKey);
        v("itemIconKey", itemIconKey);
    }
};

}  // namespace Brenlow::UI
