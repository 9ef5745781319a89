#pragma once

// Planted: a rule test that watches the window manager, the scene and the game manager, one through a
// support header that leads to a window; beside includes of the rules, the records, a support header that
// stays below them and the harness's map.
#include "devtools/harness/HarnessLayout.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "sim/NullWindowDoor.h"
#include "support/Rules.h"
#include "support/Windows.h"
#include "ui/framework/UIManager.h"
