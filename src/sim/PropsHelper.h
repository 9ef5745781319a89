#pragma once

#include "core/BigNum.h"

namespace Brenlow::UI {

// Currencies and props. Only what the game manager calls so far; the simulation completes it.
struct PropsHelper {
    static constexpr int PROPID_GOLD = 100001;
    static constexpr int PROPID_DIAMOND = 100002;
    static constexpr int MID_OffLine = 81111111;

    static BigNum GetPropBigNum(int propID);
    static BigNum GetDiamondNum() { return GetPropBigNum(PROPID_DIAMOND); }
    static BigNum AddGoldNum(const BigNum& num);
    static BigNum AddDiamondNum(const BigNum& num, bool force);
    static bool HasGlobalManager(int managerID);
    static void AddGlobalManager(int managerID, bool isTemp);
};

}  // namespace Brenlow::UI
