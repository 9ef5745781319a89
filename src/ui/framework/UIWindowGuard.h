#pragma once

#include <cstdint>

namespace Brenlow::UI {

// What every window passes before it acts: the click throttle of its buttons, the throttle and the ban
// of window openings, the back key's hold and the tutorial's flag. Windows, the window manager and the
// tutorial set the switches; the game manager's frame reads the back key's two.
struct UIWindowGuard {
    static constexpr int64_t BtnClickInterval = 300;     // ms
    static constexpr int64_t EnterWindowInterval = 500;  // ms

    // True when 300 ms passed since the last accepted click (then it plays the click sound).
    static bool CanClickBtn();
    // Lets the next click pass.
    static void ForceBtnClick();
    // Stamps a click now without playing it: the next one passes 300 ms from here.
    static void StampBtnClick();
    // True when 500 ms passed since the last accepted opening, or once when forced, and openings are not
    // forbidden.
    static bool CanEnterWindow();
    static bool ForceEnterWindow() { return _forceEnterWindow; }
    static void ForceEnterWindow(bool value) { _forceEnterWindow = value; }
    static bool ForbidEnterWindow() { return _forbidEnterWindow; }
    static void ForbidEnterWindow(bool value) { _forbidEnterWindow = value; }

    // The back key may pop the window back stack (off while a window's entrance or slide plays).
    static inline bool EscapeValid = true;
    // A tutorial step is guiding the player.
    static inline bool IsInTutorial = false;

    static int64_t BtnClickTimer() { return _BtnClickTimer; }
    static int64_t EnterWindowTimer() { return _EnterWindowTimer; }

    // Back to the start values (each runtime's end does it).
    static void Reset();

private:
    static inline int64_t _BtnClickTimer = 0;
    static inline int64_t _EnterWindowTimer = 0;
    static inline bool _forceEnterWindow = false;
    static inline bool _forbidEnterWindow = false;
};

}  // namespace Brenlow::UI
