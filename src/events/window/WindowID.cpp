/*
 * Pairs every window id with its identifier as text, in one constant table that serves both the
 * lookup of names and the printing of an id. The table is built at compile time and never changes.
 */
#include "events/window/WindowID.h"

#include <array>

namespace {
using Name = Engine::EnumName<WindowID>;
// The # operator turns the identifier itself into the string, so the text cannot drift from the
// enumerator's spelling.
#define BRENLOW_WINDOW_NAME(id) \
    Name {                      \
#id, WindowID::id       \
    }
// The 38 entries cover ids 0 to 37. A new window needs an entry and a larger size: too small a
// size does not compile, too large a one leaves blank entries at the end.
constexpr std::array<Name, 38> kNames{{
    BRENLOW_WINDOW_NAME(WindowID_Invaild),       BRENLOW_WINDOW_NAME(WindowID_Menu),
    BRENLOW_WINDOW_NAME(WindowID_Exit),          BRENLOW_WINDOW_NAME(WindowID_Harvest),
    BRENLOW_WINDOW_NAME(WindowID_Planter),       BRENLOW_WINDOW_NAME(WindowID_Forest),
    BRENLOW_WINDOW_NAME(WindowID_Porter),        BRENLOW_WINDOW_NAME(WindowID_Peeling),
    BRENLOW_WINDOW_NAME(WindowID_Cutting),       BRENLOW_WINDOW_NAME(WindowID_Reception),
    BRENLOW_WINDOW_NAME(WindowID_MachineSelect), BRENLOW_WINDOW_NAME(WindowID_SkipBuildWindow),
    BRENLOW_WINDOW_NAME(WindowID_Setting),       BRENLOW_WINDOW_NAME(WindowID_Machine),
    BRENLOW_WINDOW_NAME(WindowID_Language),      BRENLOW_WINDOW_NAME(WindowID_Share),
    BRENLOW_WINDOW_NAME(WindowID_ProductDetail), BRENLOW_WINDOW_NAME(WindowID_SkipOrderWait),
    BRENLOW_WINDOW_NAME(WindowID_ADSkip),        BRENLOW_WINDOW_NAME(WindowID_Rate),
    BRENLOW_WINDOW_NAME(WindowID_DiamondUse),    BRENLOW_WINDOW_NAME(WindowID_Shop),
    BRENLOW_WINDOW_NAME(WindowID_CommonTip),     BRENLOW_WINDOW_NAME(WindowID_Task),
    BRENLOW_WINDOW_NAME(WindowID_Receive),       BRENLOW_WINDOW_NAME(WindowID_Event),
    BRENLOW_WINDOW_NAME(WindowID_Offline),       BRENLOW_WINDOW_NAME(WindowID_BubbleEvent),
    BRENLOW_WINDOW_NAME(WindowID_MapLoading),    BRENLOW_WINDOW_NAME(WindowID_NormalTip),
    BRENLOW_WINDOW_NAME(WindowID_Extension),     BRENLOW_WINDOW_NAME(WindowID_Test),
    BRENLOW_WINDOW_NAME(WindowID_Manager),       BRENLOW_WINDOW_NAME(WindowID_ManagerDes),
    BRENLOW_WINDOW_NAME(WindowID_ManagerGacha),  BRENLOW_WINDOW_NAME(WindowID_Manual),
    BRENLOW_WINDOW_NAME(WindowID_MineralCave),   BRENLOW_WINDOW_NAME(WindowID_Train),
}};
#undef BRENLOW_WINDOW_NAME
}  // namespace

// The argument only selects the overload by its type. The span stays valid because the table is
// static.
std::span<const Engine::EnumName<WindowID>> EnumNames(WindowID) {
    return kNames;
}

std::string ToString(WindowID id) {
    // A null name means the id has no entry, so 99 comes out as "99".
    if (const char* name = Engine::EnumToName(id)) return name;
    return std::to_string(static_cast<int>(id));
}
