#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/TemplateFields.h"
#include "engine/math/Vector3.h"
#include "scene/BaseTimeDown.h"

namespace Engine {
class TextMesh;
}

namespace Brenlow::Game {

// A machine's construction countdown: a bar whose cover widens from nothing to full as the seconds run
// out, and a "mm:ss" text. It takes the time away from focus off when focus returns.
class BuildTimeDown : public BaseTimeDown {
public:
    void FixTimeDownState(bool show, int64_t cur, int64_t count);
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
    float m_srcScale = 5.67f;
    Engine::Vector3 m_scale;
    float m_curTime = 0.0f;
    float m_counTime = 0.0f;
    int64_t foucsTime = 0;
};

}  // namespace Brenlow::Game
