#pragma once

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One injected input event.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        KeyPress,
        Text,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseButton,
        MouseWheel
    };
    Kind kind = Kind::KeyPress;
    KeyCode key = KeyCode::None;
    int id = 0;         // finger id or mouse button
    Vector2 value;      // position or wheel delta
    bool down = false;  // mouse button state
    std::string text;
};

// A sequence of input frames, replayed by Input::Play one frame per runtime frame. Built by chaining:
//
//   InputScript s;
//   s.Down(0, {540, 900}).Frame().Move(0, {540, 700}).Frame().Up(0).Frame();
//   Input::Play(s);
//   runtime.StepFrames(s.frameCount(), dt);
//
// Events added before a Frame() belong to the frame it closes; events after the last Frame() form a
// frame of their own.
class InputScript {
public:
    InputScript& Down(int finger, Vector2 position);
    InputScript& Move(int finger, Vector2 position);
    InputScript& Up(int finger);  // at the finger's last position
    InputScript& Cancel(int finger);
    InputScript& Key(KeyCode key);  // a press and release
    InputScript& KeyDown(KeyCode key);
    InputScript& KeyUp(KeyCode key);
    InputScript& Text(std::string utf8);
    InputScript& Wheel(Vector2 delta);
    InputScript& MouseMove(Vector2 position);
    InputScript& MouseButton(int button, bool down);

    // Closes the current frame and adds `count` - 1 empty frames after it.
    InputScript& Frame(int count = 1);

    // A press and release: down, then up in the next frame, each in a frame of its own.
    InputScript& Tap(int finger, Vector2 position);
    // Down at `from`, `steps` moves in equal steps, one per frame, ending at `to`, then up.
    InputScript& Drag(int finger, Vector2 from, Vector2 to, int steps);
    // Moves in `steps` equal steps from the finger's last position to `to`, one per frame.
    InputScript& MoveTo(int finger, Vector2 to, int steps);

    int frameCount() const;
    const std::vector<std::vector<InputEvent>>& frames() const { return frames_; }

private:
    std::vector<InputEvent>& Current();
    InputScript& Add(InputEvent e);  // to the current frame
    Vector2 LastPosition(int finger) const;

    std::vector<std::vector<InputEvent>> frames_;
    bool open_ = false;  // the last frame takes more events
    struct Finger {
        int id;
        Vector2 at;
    };
    std::vector<Finger> fingers_;
};

}  // namespace Engine
