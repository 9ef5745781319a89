#pragma once

#include <optional>

namespace Brenlow::UI {

// A collection-book reward waiting to be claimed.
struct ManualLevelUpReward {
    int originLevel = 0;
    int tarLevel = 0;
    int rewardID = 0;
    int rewardNum = 0;

    template <class V>
    void JsonFields(V& v) {
        v("originLevel", originLevel);
        v("tarLevel", tarLevel);
        v("rewardID", rewardID);
        v("rewardNum", rewardNum);
    }
};

// One entry of the collection book.
struct ManualInfo {
    int id = 0;
    int favorLevel = 0;
    int favor = 0;
    std::optional<ManualLevelUpReward> levelUpReward;  // none = no pending reward

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("favorLevel", favorLevel);
        v("favor", favor);
        v("levelUpReward", levelUpReward);
    }
};

}  // namespace Brenlow::UI
