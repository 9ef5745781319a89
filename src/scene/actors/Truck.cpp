#include "scene/actors/Truck.h"
