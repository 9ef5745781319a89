#pragma once

#include <string>

#include "core/OnCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class UIMapLoadingWindow;

namespace Engine {
class Camera;
}

namespace Brenlow::Game {

class BaseRes;

// The world's owner, kept for the whole process: the game camera and the parent of the map. It loads
// the map of the progression level (and replaces it on a map switch) behind the loading window, holding
// the event bus and production meanwhile; it recognises taps on the map objects that take their taps
// from it (moving actors, the coin pile, the mine's full bubble) and hands them to the scene root, as it
// does the taps of the fixed objects; and it converts between screen and world points.
//
// A press picks the one object it reaches (TapTarget: the one drawn in front, or the guided step's
// target). An actor or a bubble's bearer so picked takes the tap when the release comes within the time
// and distance of a tap, wherever the figure walked meanwhile; a fixed object's own tap component reports
// its tap, which stands for the object the press picked.
//
//   loading: bus and production held -> window shown (bar 0), old map gone -> map asked for (0.4)
//            -> map made (0.8) -> the scene root's start-up -> bar 1, window closed
class GameLayer : public Engine::Component {
public:
    // The longest press (s) and the farthest move (px) that still make a tap.
    static constexpr float MaxClickTime = 0.3f;
    static constexpr float MaxClickDistance = 100.0f;
    // The one layer, once made.
    static inline GameLayer* instance = nullptr;

    // Scene data.
    Engine::Ref<Engine::Camera> m_Camera_Game;
    Engine::Ref<Engine::Transform> m_GameTf;

    template <class V>
    void Fields(V& v) {
        v("m_Camera_Game", m_Camera_Game);
        v("m_GameTf", m_GameTf);
    }

    // Replaces the map by the one of the (new) progression level.
    void SwitchMap();
    // Moves the loading window's bar; at 1 the window closes and then calls back. Without a window the
    // bar cannot move, and a completion for 1 runs at once.
    void SetLoadingProgress(float progress, Quorvel::Delegate::OnCallback<> onCallback);
    Engine::Vector3 GetWorldPosition(Engine::Vector3 screenPos) const;
    Engine::Vector3 GetScreenPosition(Engine::Vector3 worldPos) const;

    // The progress the loading bar was last sent toward; -1 before the first load.
    float GetLoadingProgress() const { return m_progress; }
    UIMapLoadingWindow* GetLoadingWindow() const;
    // The map that is in (the map parent's child), if any.
    Engine::GameObject* GetMap() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    bool m_inited = false;

private:
    void LoadGamePrefab();
    void OnShowLoadingWindow(UIMapLoadingWindow* window);
    void ReallyLoadMap();
    void OnMapLoadFailed(const std::string& address, const std::string& why);
    void HandTapToScene(BaseRes* target, Engine::Vector2 screenPos) const;
    // A fixed object's tap component reports a tap: it stands for what the press picked.
    void OnObjectTap(BaseRes* tapped, Engine::Vector2 screenPos) const;
    static bool IsClickUITarget(Engine::Vector2 screenPos);

    Engine::Ref<UIMapLoadingWindow> m_loadingWindow;
    float m_progress = -1.0f;
    float m_clickTime = 0.0f;
    // The object the press picked and whether this layer hands its tap on; its code while the press is
    // timed, else -1.
    Engine::Ref<BaseRes> m_pressTarget;
    bool m_pressByLayer = false;
    int m_clickHashCode = -1;
    Engine::Vector2 m_clickDownPos;
};

}  // namespace Brenlow::Game
