#pragma once

// Planted: a support header of the window tests.
#include "ui/framework/UIWindowBase.h"
