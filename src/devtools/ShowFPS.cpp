/*
 * Counts frames over windows of at least updateInterval seconds and draws the resulting average as
 * a label. Update writes fps_ when a window closes and LateUpdate reads it, so the label shows 0
 * until the first window ends.
 */
#include "devtools/ShowFPS.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Quorvel::Util {

void ShowFPS::Awake() {
    Style.fontSize = Engine::Screen::width() / 23;
    Style.normal.textColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    lastInterval = Engine::Time::realtimeSinceStartup();
    frames = 0;
}

void ShowFPS::Update() {
    ++frames;
    const double now = Engine::Time::realtimeSinceStartup();
    if (now >= lastInterval + updateInterval) {
        // Divides by the time that really passed, not by updateInterval: 30 frames in 0.6 s give
        // 50.
        fps_ = static_cast<float>(frames / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

std::string ShowFPS::Text(int target, float fps) {
    return "HZ:" + std::to_string(target) + " | FPS: " + std::to_string(static_cast<int>(fps));
}

Engine::Color ShowFPS::ColorFor(int target, float fps) {
    if (fps < target * 0.5f) return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // For a target of 60, red ends at 30 and yellow at 40.
    if (fps < 2.0f * target / 3.0f) return Engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
    return Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
}

void ShowFPS::LateUpdate() {
    const int target = Engine::Application::targetFrameRate();
    Style.normal.textColor = ColorFor(target, fps_);
    // The bottom left corner: the top bar's counters fill the top of the screen.
    const float x = static_cast<float>(Engine::Screen::width()) / 20.0f;
    const float y = static_cast<float>(Engine::Screen::height() - Style.fontSize * 3 / 2);
    Engine::UI::GUI::Label({x, y, 0.0f, 0.0f}, Text(target, fps_), Style);
}

}  // namespace Quorvel::Util
