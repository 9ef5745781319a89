#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/GUI.h"

namespace Quorvel::Util {

// The developers' frame-rate overlay, added by the build configuration when the debug flag is on: near
// the top left, "HZ:<target> | FPS: <measured over the last half second>", red below half the target,
// yellow below two thirds, green above.
class ShowFPS : public Engine::Component {
public:
    float updateInterval = 0.5f;
    Engine::UI::GUIStyle Style;

    void Awake() override;
    // Counts the frame and closes the measuring window when it is due.
    void Update() override;
    // The GUI pass: the label, drawn over everything at the frame's end.
    void LateUpdate() override;

    float fps() const { return fps_; }
    // The label and its colour for a target and a measured rate.
    static std::string Text(int target, float fps);
    static Engine::Color ColorFor(int target, float fps);

private:
    double lastInterval = 0.0;
    int frames = 0;
    float fps_ = 0.0f;
};

}  // namespace Quorvel::Util
