#include "scene/service/ReceptionControl.h"
