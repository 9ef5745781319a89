#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "platform/ProductBean.h"
#include "platform/ProductType.h"

namespace Brenlow::UI {

struct ShopItemInfo;

// The shop window. So far its rules, which hold without the window: the grants of store purchases and
// rewarded videos, the diamond exchanges and the manager grants, each changing the saved state and
// reporting once. The window shows what they return.
class UIShopWindow {
public:
    static constexpr const char* AD_CASH = "AD_CASH";
    static constexpr const char* AD_DIAMOND = "AD_DIAMOND";
    static constexpr const char* AD_MARKET = "AD_MARKET";

    // Grants the offline manager as bought and asks the scene to show it, unless it is owned already.
    static void OnOfflineManagerStateChange();
    // Grants the market manager, rented for an hour or for good, and asks the scene to show it. A rental
    // of a manager owned for good is ignored (it would turn ownership into an hour's rental).
    static void OnMarketStateChange(bool isTemp);

    // Gold of a cash good: revenue per minute x count / 2.
    static BigNum CashOfGood(const ShopItemInfo& info);

    // A store purchase heard: for an INAPP list, the diamond packs granted (each order once) and the
    // offline manager. The indexes (0 to 4) of the packs granted, in list order, for their reward windows.
    static std::vector<int> GrantBuySuccess(NativeBridge::ProductType type,
                                            const NativeBridge::ProductBean& bean);
    // The owned purchases: only the offline manager is granted again. True when it was granted now.
    static bool GrantBuyHistory(NativeBridge::ProductType type, const NativeBridge::ProductBean& bean);
    // The store's price texts written into the tags of the store goods. True when any was written.
    static bool TakeProductPrices(NativeBridge::ProductType type, const NativeBridge::ProductBean& bean);

    // "itemCash2" and "itemCash3": the price in diamonds for the gold; none when the diamonds fall short.
    static std::optional<BigNum> ExchangeCash(const std::string& key);
    // The market manager for diamonds; false when it is owned for good or the diamonds fall short.
    static bool BuyMarketForDiamonds();

    // The reward of a rewarded video of the shop's tags: cash (counted on its daily counter), diamonds
    // (counted) or the market rental. The gold or diamonds given; none for another tag.
    static std::optional<BigNum> GrantVideoReward(const std::string& tag);
};

}  // namespace Brenlow::UI
