#pragma once

#include <span>
#include <string>

#include "engine/json/EnumNames.h"

// Every window of the game by id; the window manager opens them by it. 0 is no window.
enum class WindowID {
    WindowID_Invaild = 0,
    WindowID_Menu = 1,
    WindowID_Exit = 2,
    WindowID_Harvest = 3,
    WindowID_Planter = 4,
    WindowID_Forest = 5,
    WindowID_Porter = 6,
    WindowID_Peeling = 7,
    WindowID_Cutting = 8,
    WindowID_Reception = 9,
    WindowID_MachineSelect = 10,
    WindowID_SkipBuildWindow = 11,
    WindowID_Setting = 12,
    WindowID_Machine = 13,
    WindowID_Language = 14,
    WindowID_Share = 15,
    WindowID_ProductDetail = 16,
    WindowID_SkipOrderWait = 17,
    WindowID_ADSkip = 18,
    WindowID_Rate = 19,
    WindowID_DiamondUse = 20,
    WindowID_Shop = 21,
    WindowID_CommonTip = 22,
    WindowID_Task = 23,
    WindowID_Receive = 24,
    WindowID_Event = 25,
    WindowID_Offline = 26,
    WindowID_BubbleEvent = 27,
    WindowID_MapLoading = 28,
    WindowID_NormalTip = 29,
    WindowID_Extension = 30,
    WindowID_Test = 31,
    WindowID_Manager = 32,
    WindowID_ManagerDes = 33,
    WindowID_ManagerGacha = 34,
    WindowID_Manual = 35,
    WindowID_MineralCave = 36,
    WindowID_Train = 37,
};

// Names for templates and logs ("WindowID_MapLoading").
std::span<const Engine::EnumName<WindowID>> EnumNames(WindowID);
// The id's name; its number for a value without one.
std::string ToString(WindowID id);
