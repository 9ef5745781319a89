#include "platform/DKHelper.h"

#include "engine/io/PlayerPrefs.h"

namespace Brenlow::NativeBridge {

void DKHelper::ClearSendInThisTimeKey() { Engine::PlayerPrefs::SetInt("SendInThisTime_progress_entry", 0); }

}  // namespace Brenlow::NativeBridge
