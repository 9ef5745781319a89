#pragma once

// Planted: the save layer reaching up into the rules.
#include "engine/core/Component.h"
#include "sim/SaveDefaults.h"
