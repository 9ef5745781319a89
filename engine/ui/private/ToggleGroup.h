#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff none may be.
class ToggleGroup : public UIBehaviour {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool sendCallback);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine::UI
