/*
 * Logs the aspect ratios and viewing points of cameras and lets three buttons change the aspect.
 * The buttons and the turn work on the camera field and do nothing to it when it is empty;
 * CameraStaticContent also reports the main camera.
 */
#include "devtools/sandbox/API_2.h"

#include "core/Debuger.h"
#include "engine/core/Transform.h"
#include "engine/ui/GUI.h"

namespace {

std::string Str(Engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void API_2::Start() {
    Debuger::Log(std::string("web page not opened at start: ") + WebAddress);
    Debuger::Log("absoluteURL:");
}

void API_2::CameraStaticContent() {
    if (Engine::Camera* c = camera.Get())
        Debuger::Log("camera.aspect的默认值:" + std::to_string(c->aspect()));
    if (Engine::Camera* main = Engine::Camera::main())
        Debuger::Log("Camera.main.aspect的默认值:" + std::to_string(main->aspect()));
}

void API_2::LateUpdate() {
    Engine::Camera* c = camera.Get();
    // Button stands before the test of c, so all three buttons are issued in each pass even with
    // no camera. Swapping the operands would drop them in that case.
    if (Engine::UI::GUI::Button({10, 10, 200, 45}, "aspect=1.0f") && c) {
        c->ResetAspect();
        c->SetAspect(1.0f);
    }
    if (Engine::UI::GUI::Button({10, 60, 200, 45}, "aspect=2.0f") && c) {
        c->ResetAspect();
        c->SetAspect(2.0f);
    }
    if (Engine::UI::GUI::Button({10, 110, 200, 45}, "aspect还原默认值") && c) c->ResetAspect();
}

// The engine's cameras look along +z without turning: the probe logs the position and the points five
// units ahead, before and after the quarter turn it asks for.
void API_2::CameraToWorldMatrix_ts() {
    Engine::Camera* c = camera.Get();
    if (!c) return;
    Engine::Transform* t = c->transform();
    // Reads the transform afresh at each call, so one lambda serves both before and after the
    // turn.
    auto report = [&](const char* when) {
        const Engine::Vector3 p = t->position();
        const Engine::Vector3 ahead = t->TransformPoint({0.0f, 0.0f, 5.0f});
        Debuger::Log(std::string("Camera") + when + "位置：" + Str(p));
        Debuger::Log(std::string(when) + "，v3坐标值：" + Str(ahead));
        Debuger::Log(std::string(when) + "，v4坐标值：" + Str(ahead));
    };
    report("旋转前");
    const Engine::Vector3 e = t->localEulerAngles();
    // The turn adds to the present yaw and is not undone: from 0, one call leaves 90 degrees and a
    // second asks for 180.
    t->SetLocalEulerAngles({e.x, e.y + 90.0f, e.z});
    report("旋转后");
}
