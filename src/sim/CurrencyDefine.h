#pragma once

#include <string>

#include "core/OrderedMap.h"
#include "sim/ShopItemInfo.h"

namespace Brenlow::UI {

// What the shop sells: the store's product ids and one table of goods per shop section, keyed exactly
// (case included). The tables are built on first use, after the configuration is loaded (the market
// price is global value 21); the store's price texts are written into the tags of the store goods, and a
// store good without one shows the "Buy" text.
struct CurrencyDefine {
    static constexpr const char* ItemOfflineManager = "ItemOfflineManager";
    static constexpr const char* ItemMarket = "ItemMarket";
    static constexpr const char* ItemFragment1 = "itemFragment1";
    static constexpr const char* ItemFragment2 = "itemFragment2";
    static constexpr const char* ItemFragment3 = "itemFragment3";
    static constexpr const char* ItemCash1 = "itemCash1";
    static constexpr const char* ItemCash2 = "itemCash2";
    static constexpr const char* ItemCash3 = "itemCash3";
    static constexpr const char* ItemDiamond1 = "ItemDiamond1";
    static constexpr const char* ItemDiamond2 = "ItemDiamond2";
    static constexpr const char* ItemDiamond3 = "ItemDiamond3";
    static constexpr const char* ItemDiamond4 = "ItemDiamond4";
    static constexpr const char* ItemDiamond5 = "ItemDiamond5";
    static constexpr const char* ItemDiamond6 = "ItemDiamond6";

    static constexpr const char* Inapp_Diamond_01 = "inapp_diamond_lv1";
    static constexpr const char* Inapp_Diamond_02 = "inapp_diamond_lv2";
    static constexpr const char* Inapp_Diamond_03 = "inapp_diamond_lv3";
    static constexpr const char* Inapp_Diamond_04 = "inapp_diamond_lv4";
    static constexpr const char* Inapp_Diamond_05 = "inapp_diamond_lv5";
    static constexpr const char* Inapp_Offline = "inapp_manager_offline";

    using Table = OrderedMap<std::string, ShopItemInfo>;
    static Table& SpecialInfos();
    static Table& FragmentInfos();
    static Table& CashInfos();
    static Table& DiamondInfos();

    // The good a store product stands for ("ItemDiamond2".."ItemDiamond6", "ItemOfflineManager"); null for
    // any other id ("noads" included).
    static const char* GoodOfProduct(const std::string& productID);
    // The diamond pack's position among the store packs, 0 to 4; -1 when productID is no diamond pack.
    static int DiamondPackIndex(const std::string& productID);
};

}  // namespace Brenlow::UI
