#pragma once

#include <cstdint>

#include "engine/assets/TemplateFields.h"
#include "engine/math/Vector3.h"
#include "scene/BaseTimeDown.h"

namespace Engine {
class TextMesh;
}

namespace Brenlow::Game {

// The reception desk's countdown: a bar that shrinks as the seconds run out and a "mm:ss" text. It
// counts on below zero (showing "00:00" and an empty bar) and takes the time away from focus off when
// focus returns. A total of 0 or less holds it still.
class ReceptionTimeDown : public BaseTimeDown {
public:
    void FixTimeDownState(bool show, int64_t cur, int64_t count);
    // The bar's width: what is left of the total, never below 0, at the bar's own height and depth.
    void FixProgress();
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

private:
    Engine::Ref<Engine::Transform> m_maskTf;
    Engine::Ref<Engine::TextMesh> m_text;
    float m_curTime = 0.0f;
    float m_counTime = 0.0f;
    int64_t foucsTime = 0;
    Engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
};

}  // namespace Brenlow::Game
