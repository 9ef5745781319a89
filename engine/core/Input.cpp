/*
 * Collects input events in a queue and turns them into a stable per-frame picture of keys, text,
 * touches and mouse. The Inject calls and a playing script only add events; BeginFrame clears last
 * frame's edges, applies what it can in order and rebuilds the public touch list. An event that
 * would hide an earlier change of the same key, finger or mouse waits for a later frame. The left
 * mouse button can act as a finger, and the first real finger also drives the mouse state. All of
 * it lives in one shared State with no locking.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/InputScript.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {

using Kind = InputEvent::Kind;

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count_);
constexpr int kButtons = 3;
// The second finger of a mouse pinch; the mouse itself acts as finger 0.
constexpr int kPinchFinger = 1;

// A finger that is down, or that ended in this frame. An ended slot stays until the next
// BeginFrame, so that readers get to see its last phase.
struct TouchSlot {
    Touch touch;
    Vector2 previous;  // position at the end of the previous frame
    bool fromMouse = false;
    bool beganNow = false;  // began in this frame
    bool endedNow = false;  // ended or was cancelled in this frame
};

// `held` lasts from press to release, while `down` and `up` are edges that BeginFrame clears.
// Mouse buttons follow the same scheme.
struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::string text;

    std::vector<TouchSlot> slots;
    std::vector<Touch> touches;  // the public view of `slots`, rebuilt every frame

    Vector2 mouse;
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 wheel;
    bool mouseEmulatesTouch = true;
    bool mousePinch = false;     // the current left drag is a pinch
    bool mouseTouching = false;  // the left button is down as a touch
    int primaryFinger = -1;      // the real finger that drives the mouse state

    std::vector<InputEvent> queued;
    std::vector<InputEvent> waiting;  // scratch of BeginFrame: the events that wait for a later frame

    InputScript script;
    int scriptFrame = 0;
    bool scriptPlaying = false;
    std::vector<int> scriptFingers;  // fingers the script holds down
};

State& state() {
    static State s;
    return s;
}

size_t KeyIndex(KeyCode k) {
    const auto i = static_cast<size_t>(k);
    // Key codes outside the table share entry 0, so an index never leaves the arrays.
    return i < kKeys ? i : 0;
}

TouchSlot* FindSlot(int finger) {
    for (TouchSlot& t : state().slots)
        if (t.touch.fingerId == finger) return &t;
    return nullptr;
}

bool PinchModifier() {
    const State& s = state();
    return s.held[KeyIndex(KeyCode::LeftControl)] || s.held[KeyIndex(KeyCode::RightControl)] ||
           s.held[KeyIndex(KeyCode::LeftAlt)] || s.held[KeyIndex(KeyCode::RightAlt)];
}

Vector2 Mirror(Vector2 p) {
    const Vector2 centre(static_cast<float>(Screen::width()) * 0.5f,
                         static_cast<float>(Screen::height()) * 0.5f);
    // Reflects a point through the screen centre: at 1080 by 1920, (300, 500) becomes (780, 1420).
    // The two pinch fingers therefore move apart or together evenly.
    return centre * 2.0f - p;
}

// Applies one event to the frame state; false when it must wait for the next frame (a finger or button
// cannot both begin and end within one frame, so the change stays visible for a frame).
bool Apply(const InputEvent& e);

bool TouchDown(int finger, Vector2 p, bool fromMouse) {
    State& s = state();
    if (TouchSlot* t = FindSlot(finger)) {
        // The id is still taken by a touch that ended this frame; the new touch waits until that
        // slot is erased.
        if (t->endedNow) return false;
        t->touch.position = p;  // already down: a move
        return true;
    }
    TouchSlot slot;
    slot.touch.fingerId = finger;
    slot.touch.phase = TouchPhase::Began;
    slot.touch.position = p;
    slot.previous = p;
    slot.fromMouse = fromMouse;
    slot.beganNow = true;
    s.slots.push_back(slot);
    // The first real finger also presses mouse button 0. Touches made from the mouse are left out
    // because MouseButton has already set that state.
    if (!fromMouse && s.primaryFinger < 0) {
        s.primaryFinger = finger;
        s.mouse = p;
        // No second press edge when the button is already held.
        if (!s.buttonHeld[0]) s.buttonDown[0] = true;
        s.buttonHeld[0] = true;
    }
    return true;
}

bool TouchMove(int finger, Vector2 p) {
    State& s = state();
    TouchSlot* t = FindSlot(finger);
    if (!t) return true;  // a move of a finger that is not down: dropped
    if (t->endedNow) return false;
    t->touch.position = p;
    if (finger == s.primaryFinger && !t->fromMouse) s.mouse = p;
    return true;
}

bool TouchEnd(int finger, Vector2 p, bool cancel, bool usePosition) {
    State& s = state();
    TouchSlot* t = FindSlot(finger);
    if (!t) return true;
    // With down and up queued together, Began shows in one frame and Ended in the next.
    if (t->beganNow || t->endedNow) return false;
    // A cancel carries no position of its own, so the touch ends where it last was.
    if (usePosition) t->touch.position = p;
    t->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    t->endedNow = true;
    if (finger == s.primaryFinger && !t->fromMouse) {
        // Fingers already down do not take over the mouse; the next new touch does.
        s.primaryFinger = -1;
        s.mouse = t->touch.position;
        if (s.buttonHeld[0]) s.buttonUp[0] = true;
        s.buttonHeld[0] = false;
    }
    return true;
}

bool MouseButton(int button, bool down) {
    State& s = state();
    // An unknown button counts as handled, since returning false would leave the event in the
    // queue for good.
    if (button < 0 || button >= kButtons) return true;
    if (down) {
        if (s.buttonHeld[button]) return true;
        if (s.buttonUp[button]) return false;
        if (button == 0 && s.mouseEmulatesTouch) {
            // Both finger ids must be free before anything changes. The TouchDown results below
            // are ignored, so a refusal there would lose the touch, whereas returning here lets
            // the whole press be tried again next frame.
            if (FindSlot(0) && FindSlot(0)->endedNow) return false;
            if (PinchModifier() && FindSlot(kPinchFinger) && FindSlot(kPinchFinger)->endedNow) return false;
        }
        s.buttonHeld[button] = true;
        s.buttonDown[button] = true;
        if (button == 0 && s.mouseEmulatesTouch) {
            s.mouseTouching = true;
            // Decided once at the press, so letting go of the modifier during the drag does not
            // drop the second finger.
            s.mousePinch = PinchModifier();
            TouchDown(0, s.mouse, true);
            if (s.mousePinch) TouchDown(kPinchFinger, Mirror(s.mouse), true);
        }
        return true;
    }
    if (!s.buttonHeld[button]) return true;
    if (s.buttonDown[button]) return false;
    if (button == 0 && s.mouseTouching) {
        const TouchSlot* t0 = FindSlot(0);
        if (t0 && t0->beganNow) return false;
    }
    s.buttonHeld[button] = false;
    s.buttonUp[button] = true;
    // Tests mouseTouching rather than the emulation setting, so a touch begun by the mouse still
    // ends if emulation is turned off during the drag.
    if (button == 0 && s.mouseTouching) {
        s.mouseTouching = false;
        TouchEnd(0, s.mouse, false, true);
        if (s.mousePinch) TouchEnd(kPinchFinger, Mirror(s.mouse), false, true);
        s.mousePinch = false;
    }
    return true;
}

bool Apply(const InputEvent& e) {
    State& s = state();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown: {
            const size_t i = KeyIndex(e.key);
            // Released in this frame, so the new press waits. Down, up, down queued together take
            // three frames, one change in each.
            if (s.up[i] && !s.held[i]) return false;
            if (!s.held[i]) s.down[i] = true;
            s.held[i] = true;
            return true;
        }
        case K::KeyUp: {
            const size_t i = KeyIndex(e.key);
            if (s.held[i] && s.down[i]) return false;
            if (s.held[i]) s.up[i] = true;
            s.held[i] = false;
            return true;
        }
        case K::KeyPress: {
            const size_t i = KeyIndex(e.key);
            // A press shows both edges in the same frame and leaves GetKey false, even if the key
            // was held before.
            s.down[i] = true;
            s.up[i] = true;
            s.held[i] = false;
            return true;
        }
        case K::Text:
            s.text += e.text;
            return true;
        case K::TouchDown:
            return TouchDown(e.id, e.value, false);
        case K::TouchMove:
            return TouchMove(e.id, e.value);
        case K::TouchUp:
            return TouchEnd(e.id, e.value, false, true);
        case K::TouchCancel:
            return TouchEnd(e.id, e.value, true, false);
        case K::MouseMove:
            s.mouse = e.value;
            if (s.mouseTouching) {
                TouchMove(0, e.value);
                if (s.mousePinch) TouchMove(kPinchFinger, Mirror(e.value));
            }
            return true;
        case K::MouseButton:
            return MouseButton(e.id, e.down);
        case K::MouseWheel:
            // Several wheel events in one frame add up.
            s.wheel += e.value;
            return true;
    }
    return true;
}

// Tells whether two events must keep their order. Keys are matched by code and touches by finger,
// so a waiting release of finger 1 does not delay a move of finger 2. Text and wheel events match
// nothing, as Apply accepts them at once.
bool SameSource(const InputEvent& a, const InputEvent& b) {
    using K = InputEvent::Kind;
    auto group = [](K k) {
        switch (k) {
            case K::KeyDown:
            case K::KeyUp:
            case K::KeyPress:
                return 0;
            case K::TouchDown:
            case K::TouchMove:
            case K::TouchUp:
            case K::TouchCancel:
                return 1;
            case K::MouseMove:
            case K::MouseButton:
                return 2;
            default:
                return 3;
        }
    };
    const int g = group(a.kind);
    if (g != group(b.kind) || g == 3) return false;
    if (g == 0) return a.key == b.key;
    if (g == 1) return a.id == b.id;
    return true;  // the mouse and its emulated touches keep their order as a whole
}

// Takes effect at the next BeginFrame, so queries made in the current frame do not change.
void Queue(InputEvent e) {
    state().queued.push_back(std::move(e));
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return state().down[KeyIndex(key)];
}
bool Input::GetKey(KeyCode key) {
    return state().held[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return state().up[KeyIndex(key)];
}

void Input::InjectKeyDown(KeyCode key) {
    Queue({.kind = Kind::KeyDown, .key = key});
}
void Input::InjectKeyUp(KeyCode key) {
    Queue({.kind = Kind::KeyUp, .key = key});
}
void Input::InjectKeyPress(KeyCode key) {
    Queue({.kind = Kind::KeyPress, .key = key});
}

const std::string& Input::inputString() {
    return state().text;
}
void Input::InjectText(const std::string& utf8) {
    Queue({.kind = Kind::Text, .text = utf8});
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = state().touches;
    // A bad index is logged and yields a default Touch, so callers should stay below touchCount().
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(t.size()) + " touches)");
        return {};
    }
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

// The pointer leads into the touch list, which BeginFrame rebuilds, so it must not be kept past
// the current frame. A finger that ended in this frame is still found.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : state().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    Queue({.kind = Kind::TouchDown, .id = fingerId, .value = position});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    Queue({.kind = Kind::TouchMove, .id = fingerId, .value = position});
}
void Input::InjectTouchUp(int fingerId, Vector2 position) {
    Queue({.kind = Kind::TouchUp, .id = fingerId, .value = position});
}
void Input::InjectTouchCancel(int fingerId) {
    Queue({.kind = Kind::TouchCancel, .id = fingerId});
}

Vector2 Input::mousePosition() {
    return state().mouse;
}
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && state().buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && state().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && state().buttonUp[button];
}
Vector2 Input::mouseScrollDelta() {
    return state().wheel;
}

void Input::InjectMouseMove(Vector2 position) {
    Queue({.kind = Kind::MouseMove, .value = position});
}
void Input::InjectMouseButton(int button, bool down) {
    Queue({.kind = Kind::MouseButton, .id = button, .down = down});
}
void Input::InjectMouseWheel(Vector2 delta) {
    Queue({.kind = Kind::MouseWheel, .value = delta});
}

bool Input::mouseEmulatesTouch() {
    return state().mouseEmulatesTouch;
}
void Input::SetMouseEmulatesTouch(bool on) {
    state().mouseEmulatesTouch = on;
}

void Input::Play(const InputScript& script) {
    State& s = state();
    // Comes first so that cancels for fingers the previous script holds are queued ahead of the
    // new script's first frame.
    StopScript();
    s.script = script;
    s.scriptFrame = 0;
    s.scriptPlaying = true;
}

int Input::scriptFramesLeft() {
    const State& s = state();
    // Counts frames not yet queued: 5 frames with 2 played gives 3.
    return s.scriptPlaying ? s.script.frameCount() - s.scriptFrame : 0;
}

void Input::StopScript() {
    State& s = state();
    if (!s.scriptPlaying) return;
    s.scriptPlaying = false;
    // Without these cancels the script's fingers would stay down after it stops. They go through
    // the queue like other events and show at the next BeginFrame.
    for (int f : s.scriptFingers) InjectTouchCancel(f);
    s.scriptFingers.clear();
}

void Input::BeginFrame() {
    State& s = state();
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.text.clear();
    s.wheel = {};

    // Fingers that went up last frame are gone; the rest start the frame at rest.
    std::erase_if(s.slots, [](const TouchSlot& t) { return t.endedNow; });
    for (TouchSlot& t : s.slots) {
        // The starting point for this frame's delta, so it must be taken before any event moves
        // the finger.
        t.previous = t.touch.position;
        t.beganNow = false;
        // A default for fingers that stay down; an ending overrides it during Apply, and movement
        // does so at the end of this method.
        t.touch.phase = TouchPhase::Stationary;
    }

    if (s.scriptPlaying) {
        if (s.scriptFrame < s.script.frameCount()) {
            for (const InputEvent& e : s.script.frames()[static_cast<size_t>(s.scriptFrame)]) {
                // Script events go behind those already queued and follow the same waiting rules,
                // so an event may be applied later than its script frame.
                s.queued.push_back(e);
                using K = InputEvent::Kind;
                // Kept free of duplicates so that StopScript queues one cancel per finger.
                if (e.kind == K::TouchDown &&
                    std::find(s.scriptFingers.begin(), s.scriptFingers.end(), e.id) == s.scriptFingers.end())
                    s.scriptFingers.push_back(e.id);
                if (e.kind == K::TouchUp || e.kind == K::TouchCancel) std::erase(s.scriptFingers, e.id);
            }
            ++s.scriptFrame;
        }
        // Checked after the increment, so playback ends in the same call that queues the last
        // frame. An empty script ends here without queuing anything.
        if (s.scriptFrame >= s.script.frameCount()) {
            s.scriptPlaying = false;
            s.scriptFingers.clear();
        }
    }

    // Apply in order; an event that must wait holds back every later event of its source.
    for (InputEvent& e : s.queued) {
        // For finger 3 with down, up, move queued, the up waits because the touch began this
        // frame, and the move waits behind it instead of overtaking it.
        const bool blocked = std::any_of(s.waiting.begin(), s.waiting.end(),
                                         [&](const InputEvent& w) { return SameSource(w, e); });
        if (blocked || !Apply(e)) s.waiting.push_back(std::move(e));
    }
    // Waiting events become the head of the queue, ahead of whatever is injected before the next
    // frame, so their order holds.
    s.queued.swap(s.waiting);
    s.waiting.clear();  // the events applied; both lists keep their storage for the next frames

    // Unscaled time, so a touch's deltaTime does not follow the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    s.touches.clear();
    for (TouchSlot& t : s.slots) {
        // A new touch reports no movement, even if moves for it were applied in the same frame.
        if (t.beganNow) {
            t.touch.deltaPosition = {};
            t.touch.deltaTime = 0.0f;
        } else {
            // All moves of a frame merge into one delta: from (10, 10) through (12, 10) to (15,
            // 10) gives (5, 0).
            t.touch.deltaPosition = t.touch.position - t.previous;
            t.touch.deltaTime = dt;
            // Ended and Canceled must survive, so only a finger still down can become Moved.
            if (!t.endedNow && t.touch.deltaPosition != Vector2{}) t.touch.phase = TouchPhase::Moved;
        }
        s.touches.push_back(t.touch);
    }
}

void Input::Reset() {
    // Also drops queued events and any running script, and turns mouse emulation back on, its
    // default.
    state() = State{};
}

}  // namespace Engine
