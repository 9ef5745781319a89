#pragma once

#include "engine/render/Loop.h"
