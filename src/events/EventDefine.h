#pragma once

// Event names kept for the speed-up; nothing reads them.
struct EventDefine {
    static constexpr const char* SpeedUpStart_EventName = "SpeedUpStart";
    static constexpr const char* SpeedUpEnd_EventName = "SpeedUpEnd";
};
