#pragma once

// Planted: a support header that leads to a window through another.
#include "support/Window.h"
