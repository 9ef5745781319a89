#pragma once

// Planted: the scene reaching up into the tutorial, beside an include of the window facade below it.
#include "tutorial/TutorialControl.h"
#include "ui/framework/UIOutManager.h"
