#include "engine/core/Input.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

namespace {
constexpr size_t kKeys = 16;
struct KeyState {
    std::array<bool, kKeys> held{}, down{}, up{};
    struct Event {
        KeyCode key;
        int kind;  // 0 down, 1 up, 2 press
    };
    std::vector<Event> queued;
};
KeyState& keys() {
    static KeyState s;
    return s;
}
size_t Index(KeyCode k) { return static_cast<size_t>(k) % kKeys; }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return keys().down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return keys().held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return keys().up[Index(key)]; }

void Input::InjectKeyDown(KeyCode key) { keys().queued.push_back({key, 0}); }
void Input::InjectKeyUp(KeyCode key) { keys().queued.push_back({key, 1}); }
void Input::InjectKeyPress(KeyCode key) { keys().queued.push_back({key, 2}); }

void Input::BeginFrame() {
    KeyState& s = keys();
    s.down.fill(false);
    s.up.fill(false);
    for (const auto& e : s.queued) {
        const size_t i = Index(e.key);
        if (e.kind == 0) {
            if (!s.held[i]) s.down[i] = true;
            s.held[i] = true;
        } else if (e.kind == 1) {
            if (s.held[i]) s.up[i] = true;
            s.held[i] = false;
        } else {
            s.down[i] = true;
            s.up[i] = true;
            s.held[i] = false;
        }
    }
    s.queued.clear();
}

void Input::Reset() { keys() = KeyState{}; }

}  // namespace Engine
