#pragma once

#include <string>

// Operations the tutorial script asks of the game; the bus only carries them.
enum class TutorialOperate {
    None = 0,
    Opt_T2 = 1,
    Opt_T3 = 2,
    Opt_T4 = 3,
    Opt_T5 = 4,
    Opt_T6_1 = 5,
    Opt_T6_2 = 6,
    Opt_T6_3 = 7,
    Opt_T7_1 = 8,
    Opt_T7_2 = 9,
    Opt_T7_3 = 10,
    Opt_T8 = 11,
    Opt_T9 = 12,
    Opt_T10 = 13,
    Opt_T11 = 14,
    Opt_T1 = 15,
    Opt_T1_2 = 16,
    Opt_T11_2 = 17,
    Opt_T16 = 18,
    Opt_T17 = 19,
    Opt_T8_1 = 20,
    Opt_T8_2 = 21,
    Opt_T18 = 22,
    Opt_T20 = 23,
    Opt_T21_1 = 24,
    Opt_T21_2 = 25,
    Opt_T21_3 = 26,
    Opt_T22 = 27,
    Opt_HideHand = 28,
};

// The value's name ("Opt_T6_2"); the number for a value outside the list.
std::string ToString(TutorialOperate op);
