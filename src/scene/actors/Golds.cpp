#include "scene/actors/Golds.h"
