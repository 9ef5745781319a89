#pragma once

#include <cmath>

#include "core/BigNum.h"
#include "sim/PropsHelper.h"

namespace TestSupport {

// The diamonds held, as a whole number.
inline int DiamondsHeld() {
    const BigNum d = Brenlow::UI::PropsHelper::GetDiamondNum();
    return static_cast<int>(std::lround(d.TempValue() * std::pow(1000.0, d.Unit())));
}

// Sets the diamonds held to exactly n.
inline void SetDiamondsHeld(int n) {
    Brenlow::UI::PropsHelper::RemoveDiamondNum(Brenlow::UI::PropsHelper::GetDiamondNum());
    Brenlow::UI::PropsHelper::AddDiamondNum(BigNum(n), true);
}

}  // namespace TestSupport
