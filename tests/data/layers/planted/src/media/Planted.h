#pragma once

// Planted: the pictures and sounds using the native layer below them, and reaching up into the rules.
#include "platform/NativeBridgeManager.h"
#include "sim/PlayerHelper.h"
