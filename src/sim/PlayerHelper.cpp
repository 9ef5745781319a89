#include "sim/PlayerHelper.h"

#include "core/TimeUtility.h"
#include "engine/io/PlayerPrefs.h"

namespace Brenlow::UI {

int PlayerHelper::GetProgressionLevel() { return Engine::PlayerPrefs::GetInt("ProgressionLevel_SaveKey", 1); }

void PlayerHelper::SetLastEnterGameTime(int64_t sec) { TimeUtility::SaveTimestamp("LastEnterGameTime_SaveKey", sec); }

void PlayerHelper::SetLastQuitGameTime(int64_t sec) { TimeUtility::SaveTimestamp("LastQuitGameTime_SaveKey", sec); }

int64_t PlayerHelper::GetLastEnterGameTime() { return TimeUtility::LoadTimestamp("LastEnterGameTime_SaveKey"); }

int64_t PlayerHelper::GetLastQuitGameTime() { return TimeUtility::LoadTimestamp("LastQuitGameTime_SaveKey"); }

}  // namespace Brenlow::UI
