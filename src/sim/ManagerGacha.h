#pragma once

#include <vector>

namespace Brenlow::UI {

struct ManagerGachaPoolConfig;
class ManagerGachaWindowContextData;

// The manager gacha: a box draw that hands out manager fragments and tickets. One call draws an outcome of
// the box ("GachaStep1"), then one item per group of that outcome ("GachaStep2"), applies the tickets at
// once and the fragments through the hiring rule, counts the draw and asks for the gacha window. The draw
// takes no payment: a caller that sells the box checks the price first and takes it after a draw.
//
//   if (ManagerHelper::GetManagerGacha(180002)) PropsHelper::PayPrice(PropsHelper::PROPID_DIAMOND, price);
struct ManagerGacha {
    static constexpr int TicketItemType = 7;
    static constexpr int FragmentItemType = 8;

    // False, with an error log and nothing changed, for a box without outcomes.
    static bool GetManagerGacha(int gachaID);
    // The same draw, applied, without the window: what the window would be given.
    static bool Draw(int gachaID, ManagerGachaWindowContextData& result);
    static void RemoveUnShowManager(std::vector<const ManagerGachaPoolConfig*>& tarList);
    // The analytics key of a box.
    static const char* BoxKey(int gachaID);
};

}  // namespace Brenlow::UI
