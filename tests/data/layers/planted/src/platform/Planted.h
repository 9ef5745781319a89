#pragma once

// Planted: the game reaching into the engine's private headers.
#include "engine/render/Public.h"
#include "engine/render/private/Rasterizer.h"
