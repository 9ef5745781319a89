#include "sim/PlayerHelper.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "core/TimeUtility.h"
#include "engine/io/PlayerPrefs.h"

namespace Brenlow::UI {

int PlayerHelper::GetProgressionLevel() { return Engine::PlayerPrefs::GetInt(ProgressionConfig_SaveKey, 1); }

int PlayerHelper::GetTotalGameTime() {
    const int total = Engine::PlayerPrefs::GetInt(TotalGameTime_SaveKey, 0);
    Debuger::Log(StringFormat::Format("记录 总游戏时长:{0}秒", total), 1);
    return total;
}

void PlayerHelper::SetLastEnterGameTime(int64_t sec) { TimeUtility::SaveTimestamp("LastEnterGameTime_SaveKey", sec); }

void PlayerHelper::SetLastQuitGameTime(int64_t sec) { TimeUtility::SaveTimestamp("LastQuitGameTime_SaveKey", sec); }

int64_t PlayerHelper::GetLastEnterGameTime() { return TimeUtility::LoadTimestamp("LastEnterGameTime_SaveKey"); }

int64_t PlayerHelper::GetLastQuitGameTime() { return TimeUtility::LoadTimestamp("LastQuitGameTime_SaveKey"); }

}  // namespace Brenlow::UI
