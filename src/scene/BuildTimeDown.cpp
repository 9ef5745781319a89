#include "scene/BuildTimeDown.h"

#include <algorithm>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"

namespace Brenlow::Game {

void BuildTimeDown::OnAwake() {
    if (Engine::Transform* mask = m_maskTf.Get()) {
        m_scale = mask->localScale();
        m_srcScale = m_scale.x;
    }
}

void BuildTimeDown::FixTimeDownState(bool show, int64_t cur, int64_t count) {
    m_counTime = static_cast<float>(count);
    m_curTime = static_cast<float>(cur);
    if (show) foucsTime = Quorvel::Util::TimeUtil::GetCurTimeM();
    gameObject()->SetActive(show);
    if (show) {
        FixProgress();
        FormatTime();
    }
}

void BuildTimeDown::FixProgress() {
    Engine::Transform* mask = m_maskTf.Get();
    if (!mask) return;
    const float f = m_counTime > 0.0f ? std::clamp(m_curTime / m_counTime, 0.0f, 1.0f) : 0.0f;
    mask->SetLocalScale({(1.0f - f) * m_srcScale, m_scale.y, m_scale.z});
}

void BuildTimeDown::FormatTime() {
    if (Engine::TextMesh* text = m_text.Get()) text->SetText(FormatClock(m_curTime));
}

void BuildTimeDown::Update() {
    if (m_counTime <= 0.0f) return;
    m_curTime -= Engine::Time::deltaTime();
    FixProgress();
    FormatTime();
}

void BuildTimeDown::OnApplicationFocus(bool focused) {
    const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM();
    if (!focused)
        foucsTime = now;
    else
        m_curTime -= static_cast<float>(now - foucsTime) / 1000.0f;
}

}  // namespace Brenlow::Game
