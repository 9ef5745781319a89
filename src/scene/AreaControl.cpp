#include "scene/AreaControl.h"
