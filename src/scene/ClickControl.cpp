#include "scene/ClickControl.h"
