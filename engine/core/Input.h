#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class InputScript;

enum class KeyCode {
    None,
    Escape,
    Back = Escape,
    Return,
    Space,
    F1,
    F2,
    F3,
    F4,
    Tab,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count_  // number of key codes; not a key
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen pixels, origin at the bottom left,
// y upwards.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;   // since the previous frame; zero in the frame it began
    float deltaTime = 0.0f;  // seconds since the previous change of this touch
    int tapCount = 1;
};

// Keyboard, touch and mouse state per frame. Everything injected (by the window, the scripted source or
// tests) takes effect at the start of the next frame, in the order injected.
//
// The mouse stands in for one finger: a left press is touch 0 (unless the mouse emulation is switched off).
// A left drag with Ctrl or Alt held is a pinch: finger 0 follows the mouse and finger 1 mirrors it about
// the screen centre. The other way round, the first finger of real touches drives the mouse state
// (button 0 and the position), so code that reads the primary pointer through the mouse works on both.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // went down in this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // went up in this frame

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // A press and release in one frame (the back key of a phone).
    static void InjectKeyPress(KeyCode key);

    // Text typed in this frame, UTF-8.
    static const std::string& inputString();
    static void InjectText(const std::string& utf8);

    // Touches of this frame, in the order their fingers went down. A finger that went up is reported
    // once with Ended (or Canceled) and is gone in the next frame.
    static int touchCount();
    // The touch at `index`; an out-of-range index logs an error and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The touch of a finger, or null.
    static const Touch* FindTouch(int fingerId);

    static void InjectTouchDown(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchUp(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);

    // The mouse: buttons 0 left, 1 right, 2 middle.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();  // wheel notches of this frame, y up

    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseWheel(Vector2 delta);

    // Whether mouse presses stand in for touches (default on).
    static bool mouseEmulatesTouch();
    static void SetMouseEmulatesTouch(bool on);

    // Replays a script, one of its frames per runtime frame from the next frame on; replaces one that runs.
    static void Play(const InputScript& script);
    static int scriptFramesLeft();
    // Ends a running script; fingers it left down are cancelled in the next frame.
    static void StopScript();

private:
    friend class Runtime;
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
