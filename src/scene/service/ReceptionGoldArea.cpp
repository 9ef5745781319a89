#include "scene/service/ReceptionGoldArea.h"
