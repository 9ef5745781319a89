#pragma once

#include "core/OnCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "events/TutorialOperate.h"

struct AnimStartEvent;
struct AreaEvent;
struct TutorialEvent;

namespace Engine {
class Component;
}

namespace Brenlow::UI {
struct Worker;
}

namespace Brenlow::Game {

class BaseRes;
class GameControl;
class GamePrefabs;
class GamePresenter;
class Worker;

// Base of the scene root's controls. The root builds each with itself, then walks them in its fixed order
// for every bus event it hears, every tap on the map and every frame; a control overrides the slots it
// needs. Its timed waits run on the root, so they stop with the map.
//
//   class TreeControl : public BaseControl {
//   public:
//       using BaseControl::BaseControl;
//       void OnMMEvent(const AnimStartEvent& e) override;
//       void InitData() override;
//   };
class BaseControl {
public:
    // The zoom the tutorial's and the area control's camera moves go to: a close view of one area within
    // the player's own zoom range (the maps' floor is 15 units wide).
    static constexpr float TutorialCameraSize = 9.0f;
    // Added to a focus point to place the camera: the point shows a little above the middle, clear of the
    // HUD's bottom bar.
    static inline Engine::Vector2 CameraOffset{0.0f, -2.0f};

    BaseControl() = default;
    explicit BaseControl(GameControl* gameControl);
    virtual ~BaseControl() = default;
    BaseControl(const BaseControl&) = delete;
    BaseControl& operator=(const BaseControl&) = delete;

    // The fan-out slots, in their order; the base does nothing and accepts no tap.
    virtual void OnMMEvent(const AnimStartEvent& e);
    virtual void OnMMEvent(const TutorialEvent& e);
    virtual void OnMMEvent(const AreaEvent& e);
    // Restores the control's scene objects from the saved records.
    virtual void InitData() {}
    // True when the control takes the tap (the root then offers it to no one else).
    virtual bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos);
    virtual void OnDestroy() {}
    virtual void OnUpdate() {}

    GameControl* GetGameControl() const { return m_gameControl; }
    GamePresenter* GetGamePresenter() const;
    GamePrefabs* GetGamePrefabs() const;
    // The root's transform: the parent of every actor a control spawns.
    Engine::Transform* Parent() const;
    // The component the control's timed routines run on (the root).
    Engine::Component* GetMonoBehaviour() const;
    // Calls back after `sec` seconds of game time, unless the map goes first.
    Engine::RoutineHandle WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) const;

    // A coin pop-up from the pool at the world point; it goes back to the pool when its clip ends.
    void ShowGetGoldAnimation(Engine::Vector3 worldPos) const;
    // The scene actor of a saved lumberjack (or planter), near its hut, at the look of its area's tool.
    // None, logged, when the area is no map object or the actor could not be made.
    Worker* AddWorker(const Brenlow::UI::Worker& worker, bool isLumberWorker) const;

    // The object the tutorial camera follows.
    static void SetCameraFocusTarget(Engine::Transform* target) { m_Camera_focus = target; }
    static Engine::Transform* GetCameraFocusTarget() { return m_Camera_focus.Get(); }
    // Clears the focus only when it is that object.
    static void ResetCameraFocusTarget(const Engine::Transform* target);
    // The world action the running tutorial step waits for.
    static void SetTutorialID(TutorialOperate id) { m_curTutorialID = id; }
    static TutorialOperate GetTutorialID() { return m_curTutorialID; }
    // The click switch of the map's taps.
    static void SetCanClickEvent(bool value) { canClickEvent = value; }
    static bool CanClickEvent() { return canClickEvent; }
    // Camera panning and pinch zoom on or off together.
    static void FixGestureState(bool enable);
    // Ends the tutorial operation a tap was waited for: gestures back on, the hand hidden, no operation in
    // force, and the step's game action reported done.
    static void ReleaseTutorialOperation();
    // Where the camera goes to show a point: its x, and its y plus the offset's y.
    static Engine::Vector2 GetCameraDstPos(Engine::Vector3 p) { return {p.x, p.y + CameraOffset.y}; }

    // Shared by every control and the tutorial; they outlive a map switch (see GameControl::OnDestroy).
    static inline TutorialOperate m_curTutorialID = TutorialOperate::None;
    static inline Engine::Ref<Engine::Transform> m_Camera_focus;
    static inline bool canClickEvent = true;

protected:
    GameControl* m_gameControl = nullptr;
    Engine::Component* m_monoBehaviour = nullptr;
};

}  // namespace Brenlow::Game
