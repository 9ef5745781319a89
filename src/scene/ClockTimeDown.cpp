/*
 * Runs a countdown in seconds and keeps its bar and text up to date. FixTimeDownState sets the
 * times and shows or hides the object, then Update counts down by frame time.
 */
#include "scene/ClockTimeDown.h"

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"

namespace Brenlow::Game {

void ClockTimeDown::OnAwake() {
    if (Engine::Transform* mask = m_maskTf.Get()) m_scale = mask->localScale();
}

void ClockTimeDown::FixTimeDownState(bool show, int64_t cur, int64_t count) {
    m_counTime = static_cast<float>(count);
    m_curTime = static_cast<float>(cur);
    // Stamped on showing, so a focus return without an earlier loss does not subtract from time 0.
    if (show) foucsTime = Quorvel::Util::TimeUtil::GetCurTimeM();
    gameObject()->SetActive(show);
    if (show) {
        FixProgress();
        FormatTime();
    }
}

void ClockTimeDown::FormatTime() {
    if (Engine::TextMesh* text = m_text.Get()) text->SetText(FormatClock(m_curTime));
}

void ClockTimeDown::Update() {
    // A total of 0 or less leaves the display as it was set.
    if (m_counTime <= 0.0f) return;
    m_curTime -= Engine::Time::deltaTime();
    FixProgress();
    FormatTime();
}

void ClockTimeDown::OnApplicationFocus(bool focused) {
    const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM();
    if (!focused)
        foucsTime = now;
    else
        m_curTime -= static_cast<float>(now - foucsTime) / 1000.0f;
}

}  // namespace Brenlow::Game
