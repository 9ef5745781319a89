/*
 * Turns a tutorial operation into its name by using its value as a table index.
 */
#include "events/TutorialOperate.h"

std::string ToString(TutorialOperate op) {
    // Entries must follow the enum's values: Opt_T1 is 15, so it sits after Opt_T11 at 14.
    static const char* const names[] = {
        "None",      "Opt_T2",    "Opt_T3",    "Opt_T4",  "Opt_T5",       "Opt_T6_1", "Opt_T6_2", "Opt_T6_3",
        "Opt_T7_1",  "Opt_T7_2",  "Opt_T7_3",  "Opt_T8",  "Opt_T9",       "Opt_T10",  "Opt_T11",  "Opt_T1",
        "Opt_T1_2",  "Opt_T11_2", "Opt_T16",   "Opt_T17", "Opt_T8_1",     "Opt_T8_2", "Opt_T18",  "Opt_T20",
        "Opt_T21_1", "Opt_T21_2", "Opt_T21_3", "Opt_T22", "Opt_HideHand",
    };
    int i = static_cast<int>(op);
    // With 29 names, 28 gives Opt_HideHand, while 29 or -1 comes back as digits.
    if (i < 0 || i >= static_cast<int>(sizeof names / sizeof names[0])) return std::to_string(i);
    return names[i];
}
