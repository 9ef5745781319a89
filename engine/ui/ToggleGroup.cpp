/*
 * Holds the registered toggles and, when one comes on, switches the others off through
 * Toggle::Set, lifting allowSwitchOff_ for that time and then restoring it.
 */
#include "engine/ui/private/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/private/Toggle.h"

namespace Engine::UI {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_.Reset();
}

// Entries stay unique, since Toggle::Set compares the size of ActiveToggles() with 1 and a
// duplicate would count twice.
void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff_;
    allowSwitchOff_ = true;
    // A copy is walked because a callback run by Set may enable or disable toggles and so change
    // toggles_.
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list) t->Set(false, sendCallback);
    allowSwitchOff_ = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    const bool keep = allowSwitchOff_;
    allowSwitchOff_ = true;  // turning the others off must not be refused
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list)
        if (t != on) t->Set(false, sendCallback);
    allowSwitchOff_ = keep;
}

}  // namespace Engine::UI
