#pragma once

#include <string>
#include <utility>

#include "sim/GoodsType.h"

namespace Brenlow::UI {

// One good of the shop.
struct ShopItemInfo {
    ShopItemInfo() = default;
    // The price comes before the count here, unlike the fields.
    ShopItemInfo(std::string key, GoodsType goodsType, int price, int count, int buyByDayCount = -1,
                 std::string tag = "")
        : goodsType(goodsType),
          key(std::move(key)),
          count(count),
          price(price),
          m_tag(std::move(tag)),
          buyByDayCount(buyByDayCount) {}

    GoodsType goodsType = GoodsType::Cash;
    std::string key;
    // Cash: half-minutes of revenue paid; Diamond: diamonds granted; Fragment and Market: the price again.
    int count = 0;
    // 0: a rewarded video; -1: sold in the store; above 0: diamonds.
    int price = 0;
    // A video good's ad tag; a store good's price text once the store told it.
    std::string m_tag;
    // Rewarded videos a day; -1: no daily counter.
    int buyByDayCount = -1;
};

}  // namespace Brenlow::UI
