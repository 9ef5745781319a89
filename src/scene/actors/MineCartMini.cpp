#include "scene/actors/MineCartMini.h"
