/*
 * Pays out rewarded videos: owners register an action under a tag, and the rewarded callback runs
 * the action held last for that tag. Awake must run before a reward can reach this object, since
 * it enters it in MessageManager's list.
 */
#include "platform/ADManager.h"

#include <algorithm>

#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"

namespace Brenlow::NativeBridge {

void ADManager::Awake() {
    Singleton::Awake();
    MessageManager::AddVideoRewardedCallback(this);
    videoActionDic.clear();
}

void ADManager::OnDestroy() {
    MessageManager::RemoveVideoRewardedCallback(this);  // the static list must not keep a destroyed one
}

void ADManager::RegistVideoAction(const std::string& onlyTag, const void* owner,
                                  std::function<void()> action) {
    // Dropping the owner's old entry first moves it to the end: with A, B held, registering A
    // again leaves B, A, and A gets the reward.
    DeregisterVideoAction(onlyTag, owner);
    videoActionDic[onlyTag].push_back({owner, std::move(action)});
}

void ADManager::DeregisterVideoAction(const std::string& onlyTag, const void* owner) {
    auto it = videoActionDic.find(onlyTag);
    if (it == videoActionDic.end()) return;
    std::erase_if(it->second, [owner](const VideoAction& held) { return held.owner == owner; });
    // No tag keeps an empty list, which is what lets the rewarded callback call back() on a tag it
    // finds.
    if (it->second.empty()) videoActionDic.erase(it);
}

void ADManager::OnVideoRewardedCallback(const std::string& onlyTag) {
    auto it = videoActionDic.find(onlyTag);
    // An empty action held last ends the call; earlier owners are not tried.
    if (it == videoActionDic.end() || !it->second.back().action) return;
    const std::function<void()> action = it->second.back().action;  // it may deregister itself as it runs
    action();
}

void ADManager::ShowVideo(const std::string& tag, const std::string& adId, const std::string& area_id,
                          const std::string& scene_id, const std::string& pos) {
    NativeBridgeManager::ShowVideo(tag, adId, area_id, scene_id, pos);
}

int ADManager::GetBannerHeight() {
    return NativeBridgeManager::GetBannerHeight();
}

}  // namespace Brenlow::NativeBridge

template class Singleton<Brenlow::NativeBridge::ADManager>;
