#pragma once

#include <memory>
#include <string>

#include "events/anim/SpecialEventAnimContext.h"
#include "scene/BaseControl.h"

namespace Brenlow::Game {

class NobleGuest;
class Reception;

// The special events' control: the visitors of the rich sponsor (a shark) and of the boss who buys all
// the wood (a pig). On the simulation's requests a visitor walks in to a priority spot of the desk (its
// arrival answers the Enter), stands there tappable while the event runs, and leaves to the desk's left
// side when the event ends, scattering money first when it was completed. Bubble events are another
// control's.
class SpecialControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void OnMMEvent(const AnimStartEvent& e) override;

    void OnSpecialState(const std::shared_ptr<SpecialEventAnimContext>& context);
    void OnNobleState(const std::shared_ptr<SpecialEventAnimContext>& context);

    // The pool key of an area's visitor of an event kind: "reception_01-richsponsor".
    static std::string VisitorKey(const std::string& areaID, UIEventType type);

private:
    // Runs the visitor off to a left-side point, where it is hidden and leaves the scene.
    static void WalkOut(NobleGuest* guest, Reception* reception);
};

}  // namespace Brenlow::Game
