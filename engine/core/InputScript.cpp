/*
 * Builds a list of input frames by chaining calls, without touching live input: each event method
 * appends one event to the last open frame, and Frame() closes it. Opening is lazy, so a new frame
 * appears only when the next event or Frame() call needs it. Down and Move also record where a
 * finger is, and Up, Cancel and MoveTo read that record back.
 */
#include "engine/core/InputScript.h"

#include <algorithm>

namespace Engine {

using Kind = InputEvent::Kind;

std::vector<InputEvent>& InputScript::Current() {
    if (!open_) {
        frames_.emplace_back();
        open_ = true;
    }
    return frames_.back();
}

// An unknown finger gives a default Vector2. Entries stay after Up, so a lifted finger still
// reports its last place.
Vector2 InputScript::LastPosition(int finger) const {
    for (const Finger& f : fingers_)
        if (f.id == finger) return f.at;
    return {};
}

InputScript& InputScript::Add(InputEvent e) {
    Current().push_back(std::move(e));
    return *this;
}

InputScript& InputScript::Down(int finger, Vector2 position) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
    if (it == fingers_.end())
        fingers_.push_back({finger, position});
    else
        it->at = position;
    return Add({.kind = Kind::TouchDown, .id = finger, .value = position});
}

// Only a finger already put down has its record updated; the event itself is added either way.
InputScript& InputScript::Move(int finger, Vector2 position) {
    for (Finger& f : fingers_)
        if (f.id == finger) f.at = position;
    return Add({.kind = Kind::TouchMove, .id = finger, .value = position});
}

InputScript& InputScript::Up(int finger) {
    return Add({.kind = Kind::TouchUp, .id = finger, .value = LastPosition(finger)});
}

InputScript& InputScript::Cancel(int finger) {
    return Add({.kind = Kind::TouchCancel, .id = finger, .value = LastPosition(finger)});
}

InputScript& InputScript::Key(KeyCode key) {
    return Add({.kind = Kind::KeyPress, .key = key});
}
InputScript& InputScript::KeyDown(KeyCode key) {
    return Add({.kind = Kind::KeyDown, .key = key});
}
InputScript& InputScript::KeyUp(KeyCode key) {
    return Add({.kind = Kind::KeyUp, .key = key});
}

InputScript& InputScript::Text(std::string utf8) {
    return Add({.kind = Kind::Text, .text = std::move(utf8)});
}

InputScript& InputScript::Wheel(Vector2 delta) {
    return Add({.kind = Kind::MouseWheel, .value = delta});
}

InputScript& InputScript::MouseMove(Vector2 position) {
    return Add({.kind = Kind::MouseMove, .value = position});
}

InputScript& InputScript::MouseButton(int button, bool down) {
    return Add({.kind = Kind::MouseButton, .id = button, .down = down});
}

InputScript& InputScript::Frame(int count) {
    // Makes sure there is a frame to close, so Frame() with no events before it still yields an
    // empty one. Frame(3) closes one frame and adds two empty ones; a count below 1 acts like 1.
    Current();
    open_ = false;
    for (int i = 1; i < count; ++i) frames_.emplace_back();
    return *this;
}

InputScript& InputScript::Tap(int finger, Vector2 position) {
    return Down(finger, position).Frame().Up(finger).Frame();
}

InputScript& InputScript::Drag(int finger, Vector2 from, Vector2 to, int steps) {
    Down(finger, from).Frame();
    MoveTo(finger, to, steps);
    return Up(finger).Frame();
}

InputScript& InputScript::MoveTo(int finger, Vector2 to, int steps) {
    // Read before the loop, because each Move overwrites the record. From x = 0 to x = 100 in 4
    // steps the moves land on 25, 50, 75 and 100.
    const Vector2 from = LastPosition(finger);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        Move(finger, Vector2::Lerp(from, to, static_cast<float>(i) / steps)).Frame();
    return *this;
}

int InputScript::frameCount() const {
    return static_cast<int>(frames_.size());
}

}  // namespace Engine
