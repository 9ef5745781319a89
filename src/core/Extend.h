#pragma once

#include "core/BigNum.h"

// Extension helpers shared by the whole game.
struct Extend {
    // The integer as an amount, like BigNum(int).
    static BigNum ToBigNum(int value) { return BigNum(value); }
};
