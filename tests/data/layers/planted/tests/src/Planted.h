#pragma once

// Planted: a game test reaching into the engine's private headers.
#include "engine/render/private/Rasterizer.h"
