#pragma once

// Planted: a sample, built apart from the engine, reaching into its private headers.
#include "engine/render/private/Rasterizer.h"
