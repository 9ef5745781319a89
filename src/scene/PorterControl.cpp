#include "scene/PorterControl.h"
