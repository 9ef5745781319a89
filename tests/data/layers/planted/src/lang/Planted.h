#pragma once

// Planted: the texts reaching up into the windows.
#include "core/Singleton.h"
#include "ui/framework/UIManager.h"
