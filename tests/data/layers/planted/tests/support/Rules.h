#pragma once

// Planted: a support header of the rule tests.
#include "save/SaveInfoManager.h"
#include "sim/WindowDoor.h"
