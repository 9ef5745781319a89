#pragma once

// Window ids, as the window manager opens them.
enum class WindowID {
    WindowID_Rate = 19,
    WindowID_Shop = 21,
    WindowID_CommonTip = 22,
    WindowID_Offline = 26,
    WindowID_BubbleEvent = 27,
    WindowID_NormalTip = 29,
    WindowID_ManagerGacha = 34,
};
