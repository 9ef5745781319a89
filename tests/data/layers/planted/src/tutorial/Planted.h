#pragma once

// Planted: the tutorial reaching up into the developer tools, beside includes of the layers below it.
#include "devtools/TestHelper.h"
#include "lang/LangTextKey.h"
#include "ui/framework/UIManager.h"
