#pragma once

// Planted: the windows reaching up into the scene and the tutorial, beside an include of the texts below.
#include "lang/LangTextKey.h"
#include "scene/GameControl.h"
#include "tutorial/UITutorialWindow.h"
