#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/IVideoRewarded.h"

namespace Brenlow::NativeBridge {

// The game's side of the ads: the reward action of each rewarded-video tag, showing a video, and the
// height the banner takes at the foot of the screen. It hears the native layer's rewarded videos from its
// creation (the first registration makes it) until it goes.
class ADManager : public Singleton<ADManager>, public IVideoRewarded {
public:
    void Awake() override;
    void OnDestroy() override;

    // The action a rewarded video of the tag runs. Owners may share a tag (a window opened over another
    // asks for the same kind of video): the reward goes to the latest registration still held, and each
    // owner removes only its own, so the one below gets the tag back. A second registration of an owner
    // replaces its first.
    void RegistVideoAction(const std::string& onlyTag, const void* owner, std::function<void()> action);
    void DeregisterVideoAction(const std::string& onlyTag, const void* owner);
    // Runs the tag's latest action, if there is one; running it does not remove it.
    void OnVideoRewardedCallback(const std::string& onlyTag) override;

    static void ShowVideo(const std::string& tag, const std::string& adId, const std::string& area_id,
                          const std::string& scene_id, const std::string& pos);
    // The height the banner takes, in screen pixels, as the native layer answers it.
    static int GetBannerHeight();

private:
    struct VideoAction {
        const void* owner;
        std::function<void()> action;
    };
    std::unordered_map<std::string, std::vector<VideoAction>> videoActionDic;  // latest last
};

}  // namespace Brenlow::NativeBridge

extern template class Singleton<Brenlow::NativeBridge::ADManager>;
