#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/OnCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"
#include "events/TutorialEvent.h"
#include "scene/GamePresenter.h"
#include "scene/LevelLabelSpacing.h"

namespace Brenlow::UI {
struct UIContextData;
}

namespace Brenlow::Game {

class BaseControl;
class BaseRes;
class GamePrefabs;

// The scene root, a component of every map template: when the map is in, it has the presenter read it,
// runs the game's data start-up with the map's areas, creates its fifteen controls in their fixed order
// and lets each restore its objects, then opens the HUD, bounds the camera and completes the loading bar.
// Until the map goes it hands every frame, every area, tutorial and animation-start event and every tap on
// a map object to its controls, in list order. A control that fails while handling one is logged and the
// others still get theirs.
class GameControl : public Engine::Component,
                    public MMEventListener<AreaEvent>,
                    public MMEventListener<TutorialEvent>,
                    public MMEventListener<AnimStartEvent> {
public:
    // Taps closer together than this are one tap (ms).
    static constexpr int64_t ClickInterval = 80;
    // The root of the map that is in, if any.
    static inline GameControl* instance = nullptr;

    // Scene data: the camera's limits, the roads (hidden), the root of the placed map objects and the
    // template loader.
    Engine::Vector2 LTPos;
    Engine::Vector2 RBPos;
    Engine::Ref<Engine::GameObject> m_Grid_Road;
    Engine::Ref<Engine::Transform> m_Roads;
    Engine::Ref<Engine::Transform> m_Decorations_Lock;
    Engine::Ref<GamePrefabs> m_GamePrefabs;

    template <class V>
    void Fields(V& v) {
        v("LTPos", LTPos);
        v("RBPos", RBPos);
        v("m_Grid_Road", m_Grid_Road);
        v("m_Roads", m_Roads);
        v("m_Decorations_Lock", m_Decorations_Lock);
        v("m_GamePrefabs", m_GamePrefabs);
    }

    GameControl();
    // A copy (the map's instance of its template) takes the scene data only.
    GameControl(const GameControl& other);
    GameControl& operator=(const GameControl&) = delete;
    ~GameControl() override;

    GamePresenter* GetGamePresenter() { return &m_GamePresenter; }
    GamePrefabs* GetGamePrefabs() const { return m_GamePrefabs.Get(); }
    // The controls in their order; empty before the start-up has made them and after the map went.
    const std::vector<std::unique_ptr<BaseControl>>& GetControlList() const { return m_controlList; }

    // The tutorial's control lives in the layer above the scene, which hands its maker in when the
    // program starts; the list takes it between the bubbles and the areas.
    using ControlMaker = std::unique_ptr<BaseControl> (*)(GameControl*);
    static void SetTutorialControlMaker(ControlMaker maker) { tutorialControlMaker = maker; }

    // The game's data start-up with the map's areas, the bus released, the controls made and restored;
    // then `onCallback`.
    void InitGameDetailView(const UI::UIContextData& data, Quorvel::Delegate::OnCallback<> onCallback);
    // A tap on a map object at a world point: dropped while clicks are off or within 80 ms of the last;
    // a sub-body stands for its main actor; the controls are asked in order until one takes it.
    void ClickResTarget(BaseRes* target, Engine::Vector2 worldPos);
    // The tap throttle: true (and the stamp moved) when 80 ms or more passed since the last accepted tap.
    bool IsClickTime();
    // The camera controller's change callback: tells every zoom listener the camera's zoom ratio.
    void OnGestureEventCallback(bool single, bool scale);

    void OnMMEvent(const AreaEvent& e) override;
    void OnMMEvent(const TutorialEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Once every actor has moved: keeps the walking actors' level labels clear of each other.
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    bool m_init = false;
    std::vector<std::unique_ptr<BaseControl>> m_controlList;

private:
    void CreateControls();
    void FinishStartUp();
    // Runs `handle` on every control in order; a control that throws is logged and skipped.
    template <class F>
    void ForEachControl(const char* what, F&& handle);

    static inline ControlMaker tutorialControlMaker = nullptr;

    GamePresenter m_GamePresenter;
    LevelLabelSpacing m_labelSpacing;
    int64_t m_clickTime = 0;
};

}  // namespace Brenlow::Game
