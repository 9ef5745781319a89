#pragma once

#include <vector>

#include "core/OnCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "events/HudInsetEvent.h"
#include "events/MMEventManager.h"

namespace Engine {
class Camera;
}

namespace Modules::Core::touch {

// The game camera's controller: one finger pans (gliding on for 3 s after a quick release), two fingers
// zoom about their midpoint, the camera centre is held in a rectangle that widens as the camera zooms
// in, and scripted moves tween size and position. Touches that begin on the UI are the UI's. Sizes are
// scaled at creation so the visible map width does not depend on the screen's shape. After every change
// the one listener is told (moved, scaled). The HUD tells it over the bus what its bottom bar covers.
class GestureControl : public Engine::Component, public MMEventListener<HudInsetEvent> {
public:
    static inline GestureControl* m_Instance = nullptr;
    static constexpr float m_Move_Factor = 5.4f;

    // Scene settings (template fields).
    Engine::Ref<Engine::Camera> m_Camera_UI;
    Engine::Ref<Engine::Camera> m_Camera_Game;
    float scaleFactor = 2.0f;
    float initOrthographicSize = 5.4f;
    float minOrthographicSize = 5.4f;
    float maxOrthographicSize = 50.0f;
    Engine::Vector2 LTPos;
    Engine::Vector2 RBPos;

    template <class V>
    void Fields(V& v) {
        v("m_Camera_UI", m_Camera_UI);
        v("m_Camera_Game", m_Camera_Game);
        v("initOrthographicSize", initOrthographicSize);
        v("minOrthographicSize", minOrthographicSize);
        v("maxOrthographicSize", maxOrthographicSize);
        v("LTPos", LTPos);
        v("RBPos", RBPos);
    }

    void SetEventCallback(Quorvel::Delegate::OnCallback<bool, bool> callback) {
        m_Callback = std::move(callback);
    }
    // The bounds of the loaded map; resets size and position.
    void SetCameraRect(Engine::Vector2 lt, Engine::Vector2 rb);
    void SetEnableMove(bool enable);
    void SetEnableScale(bool enable);
    void FixScrollState(bool isScroll);
    // Tweens size and position over dur seconds; calls back dur + delay seconds after the start.
    // Nothing is clamped meanwhile and gestures are not blocked.
    void GameCameraAnimation(float size, Engine::Vector2 dst, float dur, float delay,
                             Quorvel::Delegate::OnCallback<> onCallback);
    // Puts the camera at once at (pos.x, pos.y), unclamped.
    void UpGameCameraPosition(Engine::Vector3 pos);
    // The camera centre nearest `pos` that the bounds allow at orthographic size `size`: where a pan or
    // a pinch would hold it, so the view shows the map and nothing beyond it.
    Engine::Vector2 ClampedCenter(Engine::Vector2 pos, float size) const;
    // Screen pixels at the bottom that the HUD's bottom bar covers: the camera may go down by what they
    // span at its size, so the bottom of the map can be brought above the bar.
    void SetBottomInset(float pixels) { bottomInset_ = pixels > 0.0f ? pixels : 0.0f; }
    float bottomInset() const { return bottomInset_; }

    float GetMaxOrthographicSize() const { return maxOrthographicSize; }
    float GetMinOrthographicSize() const { return minOrthographicSize; }
    Engine::Camera* GetGesTureCamera() const { return m_Camera_Game.Get(); }
    float curOrthographicSize() const { return curOrthographicSize_; }
    bool IsScrolling() const { return m_isScorll; }
    bool IsEnableMove() const { return m_IsEnableMove; }
    bool IsEnableScale() const { return m_IsEnableScale; }
    Engine::Vector2 ltPos() const { return LTPos; }
    Engine::Vector2 rbPos() const { return RBPos; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnMMEvent(const HudInsetEvent& e) override;

private:
    Engine::Vector3 UIPoint(Engine::Vector2 screen) const;
    float Aspect() const;  // screen width / height
    // How far the vertical bounds move for this screen's shape at the largest size.
    float VerticalCorrection() const;
    bool PointerOverUI() const;
    void StopGlide();
    void MoveCamera(Engine::Vector2 screen);
    void LerpScroll();
    void ScaleCamera();
    // The mouse wheel of the desktop window zooms as a pinch would, about the pointer.
    void WheelZoom();
    void RefreshPosition();
    void Tell(bool moved, bool scaled) {
        if (m_Callback) m_Callback(moved, scaled);
    }

    Engine::Vector2 oldPosition1, oldPosition2;
    Engine::Vector3 lastSingleTouchPosition;
    Engine::Vector3 m_CameraPos;
    float curOrthographicSize_ = 5.4f;
    float scaleOrthographicSize = 5.4f;
    bool m_IsScaleMode = false;
    bool m_isScorll = false;
    Engine::Vector2 m_lastMove;
    Engine::Vector2 _vector3;
    Engine::Vector3 m_screenCenterPos;
    float m_scorllTime = 0.0f;
    float m_scaleEndTime = 0.0f;
    Quorvel::Delegate::OnCallback<bool, bool> m_Callback;
    bool m_IsSingleFinger = false;
    bool m_IsEnableMove = true;
    bool m_IsEnableScale = true;
    bool m_isMove = false;
    bool m_IsMouseSingleFinger = false;
    bool m_isClickGame = false;
    Engine::Vector3 m_pos;
    Engine::Sequence animation_;
    float bottomInset_ = 0.0f;
};

}  // namespace Modules::Core::touch
