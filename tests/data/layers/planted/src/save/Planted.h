#pragma once

// Planted: the save layer reaching up into the rules and into the event bus above it.
#include "engine/core/Component.h"
#include "events/MMEventManager.h"
#include "sim/SaveDefaults.h"
