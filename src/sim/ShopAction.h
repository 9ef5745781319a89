#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "events/PurchaseEvent.h"
#include "sim/ActionQuote.h"

namespace Brenlow::UI {

struct ShopItemInfo;

// The shop's rules: the diamond exchanges, the manager boxes and the two global managers, the grants of
// store purchases and of rewarded videos. Each changes the saved state and reports once; a query answers
// the price and whether it can be paid without changing anything.
struct ShopAction {
    // The ad tags of the shop's rewarded videos.
    static constexpr const char* AD_CASH = "AD_CASH";
    static constexpr const char* AD_DIAMOND = "AD_DIAMOND";
    static constexpr const char* AD_MARKET = "AD_MARKET";

    // Gold of a cash good: revenue per minute x count / 2.
    static BigNum CashOfGood(const ShopItemInfo& info);

    // "itemCash2" and "itemCash3": their price in diamonds for the gold.
    static ActionQuote QueryExchangeCash(const std::string& key);
    // The gold given; none when the query refuses.
    static std::optional<BigNum> ExchangeCash(const std::string& key);

    // The market manager for good, for diamonds; refused when it is owned for good.
    static ActionQuote QueryMarketForDiamonds();
    static bool BuyMarketForDiamonds();

    // The box id of a box good ("itemFragment1".."3"); 0 for any other key.
    static int BoxOf(const std::string& key);
    // A manager box for diamonds.
    static ActionQuote QueryBox(const std::string& key);
    // Draws the box; a paid draw takes the diamonds after the draw succeeded. A free draw (the shop's
    // guide) takes nothing. False when nothing was drawn.
    static bool DrawBox(const std::string& key, bool free);

    // Grants the offline manager as bought and asks the scene to show it, unless it is owned already.
    static void GrantOfflineManager();
    // Grants the market manager, rented for an hour or for good, and asks the scene to show it. A rental
    // of a manager owned for good is ignored (it would turn ownership into an hour's rental).
    static void GrantMarketManager(bool isTemp);

    // A store purchase heard: for an in-app list, the diamond packs granted (each order once) and the
    // offline manager. The indexes (0 to 4) of the packs granted, in list order, for their reward windows.
    static std::vector<int> GrantBuySuccess(const PurchaseEvent& answer);
    // The owned purchases: only the offline manager is granted again. True when it was granted now.
    static bool GrantBuyHistory(const PurchaseEvent& answer);
    // Purchases the store delivers again: each diamond pack order not granted before, and the offline
    // manager.
    static void GrantBuyReset(const PurchaseEvent& answer);
    // The store's price texts written into the tags of the store goods. True when any was written.
    static bool TakeProductPrices(const PurchaseEvent& answer);

    // The reward of a rewarded video of the shop's tags: cash (counted on its daily counter), diamonds
    // (counted) or the market rental. The gold or diamonds given; none for another tag.
    static std::optional<BigNum> GrantVideoReward(const std::string& tag);
};

}  // namespace Brenlow::UI
