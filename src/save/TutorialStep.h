#pragma once

#include <string>

enum class TutorialStep {
    None = 0,
    Tul_1 = 1,
    Tul_2 = 2,
    Tul_3 = 3,
    Tul_4 = 4,
    Tul_6 = 5,
    Tul_7 = 6,
    Tul_8 = 7,
    Tul_11 = 8,
    Tul_13 = 9,
    Tul_14 = 10,
    Tul_15 = 11,
    Tul_16 = 12,
    Tul_17 = 13,
    Tul_18 = 14,
    Tul_19 = 15,
    Tul_20 = 16,
    Tul_21 = 17,
    Tul_22 = 18,
};

// The step's name ("Tul_3"); the number for a value outside the list.
std::string ToString(TutorialStep step);
