/*
 * Keeps a daily video count for each key as JSON in the player preferences. The static methods
 * load a counter, adjust it and store it whole; the member functions change or read just the copy
 * in hand, which is lost unless passed to UpLimitBean.
 */
#include "sim/VideoLimitBean.h"

#include "core/TimeUtil.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "platform/NativeBridgeManager.h"

namespace Brenlow::UI {

VideoLimitBean VideoLimitBean::GetLimitBean(const std::string& key, int limit) {
    VideoLimitBean fresh;
    fresh.limitCount = limit;
    const std::string text = Engine::PlayerPrefs::GetString(KEY_FLAG + key);
    // The fresh counter is not stored here. Its lastTime of 0 is not today, so CanWatch or Refresh
    // dates and stores it.
    if (text.empty()) return fresh;
    VideoLimitBean bean;
    std::string error;
    if (Engine::Json::FromText(text, bean, error)) return bean;
    Engine::Log::Error("video counter " + key + " unreadable (" + error + "), started again: " + text);
    UpLimitBean(key, fresh);
    return fresh;
}

void VideoLimitBean::UpLimitBean(const std::string& key, const VideoLimitBean& bean) {
    Engine::PlayerPrefs::SetString(KEY_FLAG + key, Engine::Json::ToText(bean));
}

void VideoLimitBean::ResetLastTime() {
    lastTime = NativeBridge::NativeBridgeManager::GetServerTime();
}

// Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 are different days.
bool VideoLimitBean::IsToday() const {
    const DateTime last = Quorvel::Util::TimeUtil::GetDateTime(lastTime);
    const DateTime now =
        Quorvel::Util::TimeUtil::GetDateTime(NativeBridge::NativeBridgeManager::GetServerTime());
    return last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day();
}

bool VideoLimitBean::CanWatch(const std::string& key, int limit) {
    VideoLimitBean bean = GetLimitBean(key, limit);
    if (!bean.IsToday()) {
        bean.ResetLastTime();
        bean.curUsedCount = 0;
        // Stored before the video runs, so that CountWatched then counts up from zero.
        UpLimitBean(key, bean);
        return true;
    }
    return bean.curUsedCount < bean.limitCount;
}

// Run CanWatch or Refresh first: the old count is kept while lastTime moves to now.
VideoLimitBean VideoLimitBean::CountWatched(const std::string& key, int limit) {
    VideoLimitBean bean = GetLimitBean(key, limit);
    bean.ResetLastTime();
    ++bean.curUsedCount;
    UpLimitBean(key, bean);
    return bean;
}

VideoLimitBean VideoLimitBean::Refresh(const std::string& key, int limit) {
    VideoLimitBean bean = GetLimitBean(key, limit);
    if (!bean.IsToday()) {
        bean.curUsedCount = 0;
        bean.ResetLastTime();
        UpLimitBean(key, bean);
    }
    return bean;
}

}  // namespace Brenlow::UI
