/*
 * Names a tutorial step through a table indexed by enum value, so both must keep the same order:
 * Tul_6 has value 5, not 6.
 */
#include "save/TutorialStep.h"

std::string ToString(TutorialStep step) {
    static const char* const names[] = {"None",   "Tul_1",  "Tul_2",  "Tul_3",  "Tul_4",  "Tul_6",  "Tul_7",
                                        "Tul_8",  "Tul_11", "Tul_13", "Tul_14", "Tul_15", "Tul_16", "Tul_17",
                                        "Tul_18", "Tul_19", "Tul_20", "Tul_21", "Tul_22"};
    int i = static_cast<int>(step);
    if (i < 0 || i >= static_cast<int>(sizeof names / sizeof names[0])) return std::to_string(i);
    return names[i];
}
