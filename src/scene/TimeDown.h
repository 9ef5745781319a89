#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "scene/BaseTimeDown.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Brenlow::Game {

// A circular countdown: its sprite's own material receives the remaining fraction in "_Frac". With
// m_autoDown it counts down by itself (m_speed_sec units a second, milliseconds by default) and takes the
// time away from focus off when focus returns.
class TimeDown : public BaseTimeDown {
public:
    static int Angle();  // the property id of "_Frac"

    void FixTimeDownState(bool show, int64_t cur, int64_t count);
    // The fraction shown: current over total, never below 0 (0 while the total is not above 0).
    void FixProgress();
    void SetSpeedSec(float speed) { m_speed_sec = speed; }
    float curTime() const { return m_curTime; }
    float fraction() const;

    void OnAwake() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

    template <class V>
    void Fields(V& v) {
        BaseTimeDown::Fields(v);
        v("m_spriteRenderer", m_spriteRenderer);
        v("m_autoDown", m_autoDown);
    }

private:
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    Engine::Material* m_spMat = nullptr;
    bool m_start_TimeDown = false;
    float m_curTime = 0.0f;
    float m_counTime = 0.0f;
    int64_t foucsTime = 0;
    float m_speed_sec = 1000.0f;
    bool m_autoDown = false;
};

}  // namespace Brenlow::Game
