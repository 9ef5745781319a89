/*
 * Sends button, purchase and diamond events straight to the native layer with their own area_id,
 * so they carry no progress_level and skip DKHelper's log. Ad events take another way: they become
 * Adjust tokens, and rewards are also counted in PlayerPrefs to send a further token at set
 * counts.
 */
#include "platform/EventReportManager.h"

#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "platform/NativeBridgeManager.h"
#include "platform/ProtocolConstant.h"
#include "save/UIData.h"

namespace Brenlow::NativeBridge {

void EventReportManager::OnButtonEvent(const std::string& area_id, const std::string& buttonId) {
    NativeBridgeManager::doskelEvent(
        "button_click", {"area_id", area_id, "scene_id", "main", "pos", "-1", "button_id", buttonId});
}

void EventReportManager::OnAdButtonEvent(const std::string& area_id, const std::string& ad_id) {
    // HasVideo is asked anew for each report, so the flag can differ between two showings of one
    // button.
    const char* flags = NativeBridgeManager::HasVideo() ? "has_ad" : "no_ad";
    NativeBridgeManager::doskelEvent("ad_btnshow", {"area_id", area_id, "scene_id", "main", "ad_type",
                                                    "video", "flags", flags, "pos", "-1", "ad_id", ad_id});
}

void EventReportManager::OnBuyButtonEvent(const std::string& area_id, const std::string& item_id) {
    // An empty item id is sent as "-1", so the pair keeps a value.
    NativeBridgeManager::doskelEvent("pay_btnshow", {"area_id", area_id, "scene_id", "main", "pos", "-1",
                                                     "item_id", item_id.empty() ? "-1" : item_id});
}

void EventReportManager::OnDiamondEvent(const std::string& res_evt_key, bool isUsed, int count,
                                        const std::string& res_evt_id) {
    NativeBridgeManager::doskelEvent(isUsed ? "res_use" : "res_get",
                                     {"area_id", "main", "res_id", "diamond", "res_evt_key", res_evt_key,
                                      "amount", count, "res_evt_id", res_evt_id});
}

const char* EventReportManager::MilestoneToken(int count) {
    static constexpr std::pair<int, const char*> milestones[] = {
        {0, "e5xip8"}, {1, "d4yjo7"},  {2, "o7nyz2"},  {3, "s3jud6"},  {5, "g7vgr2"},  {7, "n6ozy9"},
        {9, "b2alm5"}, {11, "c3zkn6"}, {13, "l4qbw7"}, {16, "v6grg9"}, {19, "t4ite7"}, {24, "w7fqh2"},
    };
    // Only an exact match counts: 3 and 5 have tokens, while 4 gives nullptr, which the caller
    // must test for.
    for (const auto& [at, token] : milestones)
        if (at == count) return token;
    return nullptr;
}

void EventReportManager::OnAdEvent(const std::string& adEvent) {
    if (adEvent == ProtocolConstant::AD_SHOW) {
        NativeBridgeManager::Adjust(AdShowToken);
        return;
    }
    if (adEvent != ProtocolConstant::AD_REWARDED) return;
    NativeBridgeManager::Adjust(AdRewardedToken);
    const std::string key = Brenlow::database::UIData::GetDstKey(AdCountKeyStem + adEvent);
    // This is the number of rewards before the current one: the first reads 0, sends that entry's
    // token and stores 1; the 25th reads 24 and sends the last. Later ones are still counted but
    // match no entry.
    const int count = Engine::PlayerPrefs::GetInt(key, 0);
    if (const char* token = MilestoneToken(count)) NativeBridgeManager::Adjust(token);
    Engine::PlayerPrefs::SetInt(key, count + 1);
}

}  // namespace Brenlow::NativeBridge
