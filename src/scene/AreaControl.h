#pragma once

#include <vector>

#include "scene/BaseControl.h"

struct AreaEvent;

namespace Brenlow::Game {

class BaseMachine;
class BaseVarRes;

// Makes the map follow the area events: a machine under construction shows its countdown and smoke, a
// finished or unlocked area its look, a level-up its new level (a changed skin on a machine, a better
// tool on a hut's workers, a hut's or porter area's actors, else the object's own effect), a skin change
// the new look; the camera moves to a focused area or actor and to the reception; the map switches on an
// extension; touches lock and unlock; the cave shows its unlock progress. It answers nothing.
class AreaControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void OnMMEvent(const AreaEvent& e) override;
    // A build, unlock, level-up or skin event applied to one map object.
    void UpBaseVarResState(const AreaEvent& e, BaseVarRes* baseVarRes);
    static void UpLevelSkin(BaseMachine* baseMachine, int skinId, bool anim);

private:
    // The area's map object, or the actors of a porter area; none for anything else.
    std::vector<BaseVarRes*> Targets(const AreaEvent& e) const;
    // The field workers of a hut, in the registry's order.
    std::vector<BaseVarRes*> HutWorkers(const std::string& areaID) const;
    void ShowGameObj(const AreaEvent& e) const;
    void Focus(const AreaEvent& e) const;
    void ShowUnlockTip(const AreaEvent& e) const;
};

}  // namespace Brenlow::Game
