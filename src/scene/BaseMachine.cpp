#include "scene/BaseMachine.h"
