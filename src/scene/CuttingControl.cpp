#include "scene/CuttingControl.h"
