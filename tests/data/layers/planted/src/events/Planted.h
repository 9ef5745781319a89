#pragma once

// Planted: the event bus naming a saved record's state below it, and reaching up into the native layer.
#include "platform/NativeBridgeManager.h"
#include "save/TrainDetailInfo.h"
