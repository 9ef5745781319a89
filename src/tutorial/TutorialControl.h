#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "events/TutorialEvent.h"
#include "scene/BaseControl.h"
#include "tutorial/GuideHand.h"

namespace Brenlow::Game {

class WaypointWalker;

// The scene's side of the tutorial: carries out the operation a step raises (camera moves onto a target,
// the world guide hand, actors made to wait, hurry, stand or appear) and reports it done to the overlay.
// While an operation is current, the camera follows the focused actor. A target the scene cannot find
// ends the step instead of leaving the player stuck.
class TutorialControl : public BaseControl {
public:
    static constexpr float CameraSeconds = 1.0f;
    static constexpr float FollowRate = 3.0f;  // share of the distance closed per second of frame time

    // How the hand reaches from the point it is shown at to its target without hiding it: on the point
    // itself; on the head of a figure shown at its middle; on the head of a figure or the counter it was
    // shown above; from below on the feet of a figure it was shown above (a customer in a doorway, whose
    // body the building covers), tapping there once a second or, for a tap meter, three times quickly; on
    // a bubble's bearer it was shown up and to the right of.
    enum class HandPose { OnIt, Above, Below, Feet, FeetTaps, BelowLeft };

    using BaseControl::BaseControl;
    ~TutorialControl() override;

    void OnMMEvent(const TutorialEvent& e) override;
    void OnUpdate() override;

    // The one world hand, none until first shown.
    GuideHand* guideHand() const { return m_GuideHand.Get(); }

    // Whether the order's customer is on the map at the reception, so an operation on it finds it.
    static bool HasCustomer(const std::string& receptionID, const std::string& orderID);

private:
    using Callback = std::function<void()>;

    // Shows the hand at `pos` under `parent` (none: the map) in `pose`, or hides it.
    void FixGuideHandState(bool active, Engine::Vector3 pos, Engine::Transform* parent,
                           HandPose pose = HandPose::OnIt);
    void OnTreeTutorialEvent(const TutorialEvent& e);
    void OnMachineTutorialEvent(const TutorialEvent& e);
    void OnReceptionTutorialEvent(const TutorialEvent& e);
    void OnRoleComeTutorialEvent(const TutorialEvent& e);
    void OnBubbleTutorialEvent(const TutorialEvent& e);
    void OnMineTutorialEvent(const TutorialEvent& e);
    void OnCameraTutorialEvent(const TutorialEvent& e);
    void OnManagerTutorialEvent(const TutorialEvent& e);

    // Gestures off, then the camera tweens to the tutorial's size over the point (a little below it) in
    // `seconds`; `withinMap` holds it where the view shows only the map.
    void MoveCamera(Engine::Vector3 p, float seconds, Callback done, bool withinMap = false);
    // Calls `action` once, on the mover's next stop, then forgets it.
    void OnNextStop(WaypointWalker* mover, Callback action);
    // A callback that does nothing once this control has gone with its map.
    Callback Alive(Callback fn) const;
    // The report the step waits for.
    static void Report();
    // A target the scene cannot find: the operation ends, the step is closed and marked done.
    void Miss(const TutorialEvent& e, const std::string& what);

    Engine::Ref<GuideHand> m_GuideHand;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Brenlow::Game
