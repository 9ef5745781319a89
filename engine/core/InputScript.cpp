#include "engine/core/InputScript.h"

#include <algorithm>

namespace Engine {

std::vector<InputEvent>& InputScript::Current() {
    if (!open_) {
        frames_.emplace_back();
        open_ = true;
    }
    return frames_.back();
}

Vector2 InputScript::LastPosition(int finger) const {
    for (const Finger& f : fingers_)
        if (f.id == finger) return f.at;
    return {};
}

InputScript& InputScript::Down(int finger, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::TouchDown;
    e.id = finger;
    e.value = position;
    Current().push_back(e);
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
    if (it == fingers_.end()) fingers_.push_back({finger, position});
    else it->at = position;
    return *this;
}

InputScript& InputScript::Move(int finger, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::TouchMove;
    e.id = finger;
    e.value = position;
    Current().push_back(e);
    for (Finger& f : fingers_)
        if (f.id == finger) f.at = position;
    return *this;
}

InputScript& InputScript::Up(int finger) {
    InputEvent e;
    e.kind = InputEvent::Kind::TouchUp;
    e.id = finger;
    e.value = LastPosition(finger);
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::Cancel(int finger) {
    InputEvent e;
    e.kind = InputEvent::Kind::TouchCancel;
    e.id = finger;
    e.value = LastPosition(finger);
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::Key(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyPress;
    e.key = key;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::KeyDown(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::KeyUp(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyUp;
    e.key = key;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::Text(std::string utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(utf8);
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::Wheel(Vector2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseWheel;
    e.value = delta;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::MouseMove(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.value = position;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::MouseButton(int button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.id = button;
    e.down = down;
    Current().push_back(e);
    return *this;
}

InputScript& InputScript::Frame(int count) {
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
    const Vector2 from = LastPosition(finger);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) Move(finger, Vector2::Lerp(from, to, static_cast<float>(i) / steps)).Frame();
    return *this;
}

int InputScript::frameCount() const { return static_cast<int>(frames_.size()); }

}  // namespace Engine
