#pragma once

#include <string>

namespace Brenlow::NativeBridge {

// The ad, button, purchase-button and diamond events, sent as they are (no common prefix, no log line),
// and the Adjust tokens of ad events.
struct EventReportManager {
    // Tokens of the ad events.
    static constexpr const char* AdShowToken = "y9doj4";
    static constexpr const char* AdRewardedToken = "i9tet4";
    // The key, in the UI settings store, of the count of rewarded ads seen so far.
    static constexpr const char* AdCountKeyStem = "event_ad_";

    static void OnButtonEvent(const std::string& area_id, const std::string& buttonId);
    static void OnAdButtonEvent(const std::string& area_id, const std::string& ad_id);
    static void OnBuyButtonEvent(const std::string& area_id, const std::string& item_id);
    static void OnDiamondEvent(const std::string& res_evt_key, bool isUsed, int count,
                               const std::string& res_evt_id);

    // Adjust tokens of an ad event: one for every ad shown, one for every rewarded ad, and one more at the
    // 1st, 2nd, 3rd, 4th, 6th, 8th, 10th, 12th, 14th, 17th, 20th and 25th rewarded ad.
    static void OnAdEvent(const std::string& adEvent);
    // The milestone token of the rewarded ad that follows `count` earlier ones; none between milestones.
    static const char* MilestoneToken(int count);

    static void OnClickVideo() {}
    static void OnInterstitialEvent() {}
};

}  // namespace Brenlow::NativeBridge
