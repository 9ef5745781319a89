#pragma once

namespace Engine {

enum class KeyCode { None, Escape, Back = Escape, Return, Space, F1, F2, F3, F4 };

// Keyboard state per frame. Injected presses (tests, the window) take effect at the next frame's start.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // went down in this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // went up in this frame

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // A press and release in one frame (the back key of a phone).
    static void InjectKeyPress(KeyCode key);

private:
    friend class Runtime;
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
