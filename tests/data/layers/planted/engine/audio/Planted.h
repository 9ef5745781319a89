#pragma once

// Planted: one engine module reaching into another's private headers.
#include "engine/render/Public.h"
#include "engine/render/private/Rasterizer.h"
