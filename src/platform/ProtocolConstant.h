/*
 * Holds the fixed texts by which messages exchanged with the native layer are recognised; a text
 * changed here alone no longer matches what the other side uses.
 */
#pragma once

namespace Brenlow::NativeBridge {

// Keys and values of the native layer's messages.
struct ProtocolConstant {
    // Keys.
    static constexpr const char* KEY_ONLY_TAG = "onlyTag";
    static constexpr const char* KEY_AD_EVENT = "ad_event";
    static constexpr const char* KEY_PRODUCT_TYPE = "key_product_type";
    static constexpr const char* INFO = "info";
    // Ad events.
    static constexpr const char* AD_SHOW = "ad_show";
    static constexpr const char* AD_ON_CLICK = "ad_click";
    static constexpr const char* AD_CLOSE = "ad_close";
    static constexpr const char* AD_REWARDED = "ad_rewarded";
    // Lacks the "ad_" start of the four events above, so a test on that prefix would miss it.
    static constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
    // Message kinds.
    static constexpr const char* PRODUCT_INFO = "product_info";
    // Despite the KEY_ in their names, this and the next three are message kinds, not field keys.
    static constexpr const char* KEY_BUY_SUCCESS = "key_buy_success";
    static constexpr const char* KEY_BUY_HISTORY = "key_buy_history";
    static constexpr const char* KEY_BUY_ERR_RESET = "key_buy_err_reset";
    static constexpr const char* KEY_REMOVE_AD = "remove_ad";
    static constexpr const char* TEST = "test";
    // Product id of the remove-ads purchase.
    static constexpr const char* INAPP_REMOVE_AD_ID = "noads";
};

}  // namespace Brenlow::NativeBridge
