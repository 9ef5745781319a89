#pragma once

#include "sim/AnimEventContext.h"

enum class ManagerType { None = 0, Offline = 1, AutoOrder = 2, NormalManager = 3 };
enum class ManagerState { None = 0, Show = 1, LevelUp = 2, ChangeSkin = 3, SpeedChange = 4 };

// A manager was hired, levelled up, re-skinned or got a new bonus, or a global manager was granted.
class ManagerAnimContext : public AnimEventContext {
public:
    int ID = 0;
    int skinID = 0;
    ManagerType type = ManagerType::None;
    ManagerState state = ManagerState::None;
    int speedAddition = 0;
};
