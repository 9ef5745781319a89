#pragma once

#include <string>

#include "engine/math/Vector2.h"

// Small geometry and key helpers.
struct Utils {
    // The point `progress` of the way from start to end (past end above 1); start when both are equal.
    static Engine::Vector2 BetweenPoint(Engine::Vector2 start, Engine::Vector2 end, float progress);
    // A new random key in the standard GUID text form: 8-4-4-4-12 lower-case hexadecimal digits.
    static std::string CreateKey();
};
