#pragma once

// Planted: two engine modules that include each other.
#include "engine/text/Loop.h"
