#pragma once

// The production scheduler under the name callers know it by (`ProfitManager`, declared with it).
#include "sim/ProductionScheduler.h"
