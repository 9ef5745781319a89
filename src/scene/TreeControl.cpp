#include "scene/TreeControl.h"
