/*
 * Registers a click handler in Awake; each click writes one sample row into the two labels and
 * then refreshes the fitter.
 */
#include "devtools/sandbox/TestFix.h"

void TestFix::Awake() {
    if (btn) btn->onClick().AddListener([this] { BtnOnClick(); });
}

void TestFix::BtnOnClick() {
    static constexpr const char* samples[4][2] = {{"总体总体：", "30K/s"},
                                                  {"总体收益：", "300K/s"},
                                                  {"总体收益总体收益总体总体：", "3000.1454K/s"},
                                                  {"总体收益：", "302222300.1454K/s"}};
    // An index outside 0 to 3 leaves the labels and the index alone, but the refresh below still
    // runs.
    if (changed >= 0 && changed < 4) {
        if (text_l) text_l->SetText(samples[changed][0]);
        if (text_r) text_r->SetText(samples[changed][1]);
        changed = (changed + 1) % 4;
    }
    if (fix) fix->RealRefresh();
}
