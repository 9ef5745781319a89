#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class GameObject;

// What a recognised gesture reports.
struct TapGesture {
    Vector2 screenPosition;  // where the finger lifted (long press: where it rests), screen pixels
    Vector3 worldPosition;   // that point on the plane of the tapped collider
    GameObject* target = nullptr;
    const Camera* camera = nullptr;
    int fingerId = 0;
    float duration = 0.0f;  // seconds the finger was down
};

// Listeners of one kind of gesture, called in the order added.
class TapEvent {
public:
    using Listener = std::function<void(const TapGesture&)>;
    int AddListener(Listener l);
    void RemoveListener(int token);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(const TapGesture& g) const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

enum class TapTriggerMode {
    SimpleTap,  // press and release on the object within the time and distance limits
    LongPress,  // a finger resting on the object for longPressTime without moving away
};

// Makes a map object tappable: a finger that goes down on its collider (or a child's) and lifts within
// maxDuration seconds and maxDistance pixels of where it went down, over the same object and not over UI,
// calls onTap. A drag or a press held too long is no tap; in LongPress mode the rest calls onLongPress
// once instead. Taps are seen through the registered touch cameras (TapRecognizer), the main camera
// when none is registered.
class SimpleTap : public Component {
public:
    SimpleTap() = default;
    SimpleTap(const SimpleTap& other);  // the settings; listeners are the copy's own to add

    TapTriggerMode triggerMode = TapTriggerMode::SimpleTap;
    float maxDuration = 0.5f;
    float maxDistance = 40.0f;
    float longPressTime = 0.8f;
    TapEvent onTap;
    TapEvent onLongPress;

    void OnEnable() override;
};

}  // namespace Engine
