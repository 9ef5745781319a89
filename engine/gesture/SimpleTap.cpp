#include "engine/gesture/SimpleTap.h"

#include <algorithm>

#include "engine/gesture/TapRecognizer.h"

namespace Engine {

int TapEvent::AddListener(Listener l) {
    const int token = next_++;
    listeners_.push_back({token, std::move(l)});
    return token;
}

void TapEvent::RemoveListener(int token) {
    std::erase_if(listeners_, [token](const auto& e) { return e.first == token; });
}

void TapEvent::Invoke(const TapGesture& g) const {
    // A copy: a listener may add or remove listeners, or destroy the object.
    const auto listeners = listeners_;
    for (const auto& [token, l] : listeners)
        if (l) l(g);
}

SimpleTap::SimpleTap(const SimpleTap& other)
    : Component(other),
      triggerMode(other.triggerMode),
      maxDuration(other.maxDuration),
      maxDistance(other.maxDistance),
      longPressTime(other.longPressTime) {}

void SimpleTap::OnEnable() {
    TapRecognizer::Get();
}  // the recogniser runs while anything is tappable

}  // namespace Engine
