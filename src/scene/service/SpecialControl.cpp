#include "scene/service/SpecialControl.h"
