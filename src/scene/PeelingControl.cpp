#include "scene/PeelingControl.h"
