#include "scene/service/ManagerControl.h"
