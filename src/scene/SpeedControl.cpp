#include "scene/SpeedControl.h"
