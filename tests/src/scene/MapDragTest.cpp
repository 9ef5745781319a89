#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/GestureControl.h"
#include "support/GameRun.h"

namespace {

using Modules::Core::touch::GestureControl;

class MapDrag : public TestSupport::GameRun {
protected:
    static float CameraY() {
        return GestureControl::m_Instance->GetGesTureCamera()->transform()->position().y;
    }
    void Drag(float fromY, float toY) {
        Engine::InputScript s;
        s.Down(0, {300, fromY}).Frame().MoveTo(0, {300, toY}, 8).Frame(4).Up(0).Frame();
        Engine::Input::Play(s);
        for (int i = 0; i < s.frameCount(); ++i) Frame();
    }
};

// On the real map a finger dragged up or down takes the map with it, the point under the finger staying
// under it, and the map stays where it was left (the camera opens at the top of its bounds).
TEST_F(MapDrag, TheMapFollowsTheFingerAndStaysWhereItIsLeft) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(GestureControl::m_Instance, nullptr);
    const Engine::Camera* camera = GestureControl::m_Instance->GetGesTureCamera();
    const float worldPerPixel = 2.0f * camera->orthographicSize() / 1920.0f;
    const float start = CameraY();
    Drag(700, 1200);  // the finger up the screen: the map goes up with it, the camera down
    EXPECT_NEAR(CameraY(), start - 500 * worldPerPixel, 0.05f);
    const float left = CameraY();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(CameraY(), left);
    Drag(1000, 700);
    EXPECT_NEAR(CameraY(), left + 300 * worldPerPixel, 0.05f);
}

}  // namespace
