#pragma once

#include <array>
#include <string_view>

namespace Brenlow::NativeBridge {

// Tags of the rewarded videos (what a reward is for) and the ad ids shown with them.
struct ADDefine {
    static constexpr const char* ADTG_SKIP_MACHINE_BUILD = "MACHINE_BUILD";
    static constexpr const char* ADTG_SKIP_ORDER_WAIT = "ORDER_WAIT";
    static constexpr const char* ADTG_AUTO_HARVEST = "AUTO_HARVEST";
    static constexpr const char* ADTG_SPEED_UP = "SPEED_UP";
    static constexpr const char* ADTG_AD_CASH = "AD_CASH";
    static constexpr const char* ADTG_AD_DIAMOND = "AD_DIAMOND";
    static constexpr const char* ADTG_AD_EVENT = "AD_EVENT";
    static constexpr const char* ADTG_OFFLINE = "AD_OFFLINE";
    static constexpr const char* ADTG_BUBBLEEVENT = "AD_BUBBLEEVENT";
    static constexpr const char* ADTG_MARKET = "AD_MARKET";
    static constexpr const char* ADTG_AD_FRAGMENT = "AD_fragment";
    static constexpr const char* ADTG_TEMPHIRE_AUTOORDER = "AD_TEMPHIRE_AUTOORDER";
    static constexpr const char* ADTG_SKIP_TRAINBACKTIME = "AD_SKIP_TRAINBACKTIME";

    // Every ad tag, in this order; a message about one of them is an ad message.
    static constexpr std::array<std::string_view, 13> ADTagList = {
        ADTG_SKIP_MACHINE_BUILD,
        ADTG_SKIP_ORDER_WAIT,
        ADTG_AUTO_HARVEST,
        ADTG_SPEED_UP,
        ADTG_AD_CASH,
        ADTG_AD_DIAMOND,
        ADTG_AD_EVENT,
        ADTG_OFFLINE,
        ADTG_BUBBLEEVENT,
        ADTG_MARKET,
        ADTG_AD_FRAGMENT,
        ADTG_TEMPHIRE_AUTOORDER,
        ADTG_SKIP_TRAINBACKTIME,
    };

    static constexpr const char* ADID_SKIP_MACHINE_BUILD = "ADID_SKIP_MACHINE_BUILD";
    static constexpr const char* ADID_SKIP_ORDER_WAIT = "ADID_SKIP_ORDER_WAIT";
    static constexpr const char* ADID_AUTO_HARVEST = "ADID_AUTO_HARVEST";
    static constexpr const char* ADID_SPEED_UP = "ADID_SPEED_UP";
    static constexpr const char* ADID_EVENT_SHARK = "ADID_EVENT_SHARK";
    static constexpr const char* ADID_EVENT_PIG = "ADID_EVENT_PIG";
    static constexpr const char* ADID_OFFLINE = "ADID_OFFLINE";
    static constexpr const char* ADID_BUBBLEEVENT = "ADID_BUBBLEEVENT";
    static constexpr const char* ADID_INSTANTGROW = "ADID_INSTANTGROW";
    static constexpr const char* ADID_TEMPHIRE_AUTOORDER = "ADID_TEMPHIRE_AUTOORDER";
    static constexpr const char* ADID_SKIP_TRAINBACKTIME = "ADID_SKIP_TRAINBACKTIME";
};

// Two more tags handled like the ad tags, though not listed among them.
struct VideoTag {
    static constexpr const char* TagSkipTip = "tag_skip_Tip";
    static constexpr const char* TagOverInterstitial = "tag_over_interstitial";
};

}  // namespace Brenlow::NativeBridge
