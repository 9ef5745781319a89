/*
 * Turns changes of a component's enabled flag into OnEnable and OnDisable, and passes its routine
 * calls to the runtime under its own name. Without a runtime, routine calls do nothing and
 * StartRoutine returns an empty handle.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace Engine {

Component::Component() = default;

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    // Safety net for components freed without the runtime's teardown (a scene freed wholesale).
    if (Runtime::Exists()) Runtime::Current().Unregister(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabledDelivered_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored, so on an inactive object GameObject::RefreshActive reads it
    // later and delivers the hook then.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
    if (!Runtime::Exists()) return;
    Runtime& rt = Runtime::Current();
    if (enabled && !enabledDelivered_) {
        // Set before the hook, so a nested SetEnabled(false) inside OnEnable sees it and delivers
        // OnDisable.
        enabledDelivered_ = true;
        OnEnable();
        rt.RequestStart(this);
    } else if (!enabled && enabledDelivered_) {
        enabledDelivered_ = false;
        OnDisable();
        rt.StopAllRoutines(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Runtime::Exists()) return {};
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Runtime::Exists()) Runtime::Current().StopRoutine(this, handle);
}

void Component::StopAllRoutines() {
    if (Runtime::Exists()) Runtime::Current().StopAllRoutines(this);
}

namespace {
Routine DelayedCall(std::function<void()> action, float delaySeconds) {
    co_await WaitForSeconds{delaySeconds};
    // The coroutine holds its own copy of the action across the wait; an empty one is skipped.
    if (action) action();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> action, float delaySeconds) {
    return StartRoutine(DelayedCall(std::move(action), delaySeconds));
}

}  // namespace Engine
