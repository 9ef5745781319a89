#pragma once

#include <string>

namespace Brenlow::NativeBridge {

// A listener of rewarded videos: told the tag of each video that paid out.
class IVideoRewarded {
public:
    virtual ~IVideoRewarded() = default;
    virtual void OnVideoRewardedCallback(const std::string& onlyTag) = 0;
};

}  // namespace Brenlow::NativeBridge
