#pragma once

// Planted: an engine test may include the engine's private headers.
#include "engine/render/private/Rasterizer.h"
