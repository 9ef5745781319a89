#pragma once

// The preference store under the name callers know it by (`PlayerPrefs`, declared with it).
#include "engine/io/PrefsAndFilesStore.h"
