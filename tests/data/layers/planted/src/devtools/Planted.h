#pragma once

// Planted: the developer tools reaching up into the game layer, beside includes of the layers below it.
#include "game/GameManager.h"
#include "tutorial/UITutorialWindow.h"
