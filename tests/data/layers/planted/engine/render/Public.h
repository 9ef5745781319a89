#pragma once

// Planted: a module including its own private header.
#include "engine/render/private/Rasterizer.h"
