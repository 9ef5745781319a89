#include "scene/service/MineControl.h"
