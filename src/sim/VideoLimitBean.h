#pragma once

#include <cstdint>
#include <string>

namespace Brenlow::UI {

// The daily counter of rewarded videos for one shop good, kept as JSON under "bk_ui_" + its save key.
// A counter belongs to the local calendar day of the server time it was last reset or used on; any other
// day (a clock set back included) starts it again from zero.
//
//   VideoLimitBean bean = VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Cash_SaveKey, 5);
//   if (!bean.IsToday()) { bean.curUsedCount = 0; bean.ResetLastTime(); VideoLimitBean::UpLimitBean(...); }
class VideoLimitBean {
public:
    static constexpr const char* Video_Cash_SaveKey = "Video_Cash_SaveKey";
    static constexpr const char* Video_Diamond_SaveKey = "Video_Diamond_SaveKey";

    int64_t lastTime = 0;  // server time in ms of the last reset or use
    int limitCount = 0;    // videos allowed a day
    int curUsedCount = 0;  // videos used on the day of lastTime

    // The stored counter (its limitCount wins over `limit`), or a fresh one with `limit` allowed when
    // nothing is stored. A stored text that does not read as a counter is logged and replaced by a fresh
    // counter, which is stored.
    static VideoLimitBean GetLimitBean(const std::string& key, int limit);
    static void UpLimitBean(const std::string& key, const VideoLimitBean& bean);

    void ResetLastTime();
    // Whether lastTime falls on the local calendar day of the current server time.
    bool IsToday() const;
    // Videos left today as the row shows them: never below 0.
    int Remaining() const { return curUsedCount > limitCount ? 0 : limitCount - curUsedCount; }

    // The check before a video: a counter of another day starts again (stored) and allows it; today's
    // allows it while fewer than limitCount were used.
    static bool CanWatch(const std::string& key, int limit);
    // The count after a reward: the stored counter, its time moved to now and one more use, stored.
    static VideoLimitBean CountWatched(const std::string& key, int limit);
    // The refresh as the shop opens: a counter of another day starts again and is stored.
    static VideoLimitBean Refresh(const std::string& key, int limit);

    template <class V>
    void JsonFields(V& v) {
        v("lastTime", lastTime);
        v("limitCount", limitCount);
        v("curUsedCount", curUsedCount);
    }

private:
    static constexpr const char* KEY_FLAG = "bk_ui_";
};

}  // namespace Brenlow::UI
