#include "scene/service/TransportControl.h"
