#pragma once

#include "core/OnCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "scene/BaseTimeDown.h"

namespace Brenlow::Game {

// The tap meter over a walking guest: a bar in two halves, one a tap, that drains while shown and tells
// its owner the value every frame.
//
//   bar->SetSpeedSec(100);                                  // drains 100 a second
//   bar->SetProgressChanger([this](float v) { ... });       // v after each frame's drain
//   bar->FixTimeDownState(true, 100, 200);                  // shows half a bar
class GuestClickTimeDown : public BaseTimeDown {
public:
    // Shows the bar at current over total, or hides it.
    void FixTimeDownState(bool show, float current, float total);
    void SetSpeedSec(float speed) { m_speed_sec = speed; }
    void SetProgressChanger(Quorvel::Delegate::OnCallback<float> callback) {
        m_callback = std::move(callback);
    }
    float curTime() const { return m_curTime; }
    bool IsShown() const;
    // The bar's share shown, 0 to 1.
    float Fill() const;
    // A tap's step: the bar swells and settles back.
    void Pop();
    static constexpr float PopScale = 1.3f;
    static constexpr float PopSeconds = 0.2f;

    void OnAwake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        BaseTimeDown::Fields(v);
        v("m_maskTf", m_maskTf);
    }

private:
    void FixMask();

    Engine::Ref<Engine::Transform> m_maskTf;
    float m_curTime = 0.0f;
    float m_counTime = 0.0f;
    float m_speed_sec = 1000.0f;
    Engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    float m_srcScale = 9.5f;
    Quorvel::Delegate::OnCallback<float> m_callback;
};

}  // namespace Brenlow::Game
