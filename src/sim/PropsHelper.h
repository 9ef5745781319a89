#pragma once

#include "core/BigNum.h"

namespace Brenlow::UI {

// Currencies and props. Only what the game manager calls so far; the simulation completes it.
struct PropsHelper {
    static constexpr int GoldID = 100001;
    static constexpr int DiamondID = 100002;
    static constexpr int OfflineManagerID = 81111111;

    static BigNum GetPropBigNum(int propID);
    static BigNum AddGoldNum(const BigNum& num);
    static BigNum AddDiamondNum(const BigNum& num, bool force);
    static bool HasGlobalManager(int managerID);
    static void AddGlobalManager(int managerID, bool isTemp);
};

}  // namespace Brenlow::UI
