#pragma once

#include <string>

#include "core/OrderedMap.h"
#include "ui/meta/ShopItemInfo.h"

namespace Brenlow::UI {

// The shop's currency items by key.
struct CurrencyDefine {
    // "ItemDiamond1" is the video item; "ItemDiamond2" to "ItemDiamond6" are the five diamond packs.
    static inline const OrderedMap<std::string, ShopItemInfo> DiamondInfos = {
        {"ItemDiamond1", ShopItemInfo{5}},   {"ItemDiamond2", ShopItemInfo{50}},
        {"ItemDiamond3", ShopItemInfo{150}}, {"ItemDiamond4", ShopItemInfo{350}},
        {"ItemDiamond5", ShopItemInfo{800}}, {"ItemDiamond6", ShopItemInfo{2500}},
    };
};

}  // namespace Brenlow::UI
