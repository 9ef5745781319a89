#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "scene/BaseTimeDown.h"

namespace Engine {
class TextMesh;
}

namespace Brenlow::Game {

// Base of the countdowns drawn as a bar and a "mm:ss" text: counts down in seconds every frame while
// shown and its total is above 0 (on below zero, the text then "00:00"), and takes the time away from
// focus off when focus returns. Each kind draws its own bar.
class ClockTimeDown : public BaseTimeDown {
public:
    void FixTimeDownState(bool show, int64_t cur, int64_t count);
    virtual void FixProgress() = 0;
    void FormatTime();
    float curTime() const { return m_curTime; }

    void OnAwake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    template <class V>
    void Fields(V& v) {
        BaseTimeDown::Fields(v);
        v("m_maskTf", m_maskTf);
        v("m_text", m_text);
    }

protected:
    Engine::Ref<Engine::Transform> m_maskTf;
    Engine::Ref<Engine::TextMesh> m_text;
    float m_curTime = 0.0f;
    float m_counTime = 0.0f;
    int64_t foucsTime = 0;
    Engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};  // the bar's scale when the display was made
};

}  // namespace Brenlow::Game
