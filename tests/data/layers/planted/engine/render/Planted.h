#pragma once

// Planted: the engine reaching into the game.
#include "sim/PlayerHelper.h"
