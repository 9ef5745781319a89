#include "scene/actors/BaseAdorn.h"
