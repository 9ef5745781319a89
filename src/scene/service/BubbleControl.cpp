#include "scene/service/BubbleControl.h"
