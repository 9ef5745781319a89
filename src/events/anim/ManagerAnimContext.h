#pragma once

#include "events/anim/AnimEventContext.h"

enum class ManagerType { None = 0, Offline = 1, AutoOrder = 2, NormalManager = 3 };
enum class ManagerState { None = 0, Show = 1, LevelUp = 2, ChangeSkin = 3, SpeedChange = 4 };

// A manager was hired, levelled up, re-skinned or got a new bonus, or a global manager was granted.
// One-way: the manager hall shows it and sends no answer.
class ManagerAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Manager;

    int ID = 0;  // manager id, or a global manager id
    int skinID = 0;
    ManagerType type = ManagerType::None;
    ManagerState state = ManagerState::None;
    int speedAddition = 0;  // percent
};
