#include "scene/StorageControl.h"
