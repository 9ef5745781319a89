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

// The HUD's bottom bar is left to the map: the camera's controller hears how much of the screen's foot it
// covers, so the map's lowest row can be brought above it; a second start's controller hears it again.
TEST_F(MapDrag, TheCameraKeepsTheMapClearOfTheHudsBottomBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int start = 0; start < 2; ++start) {
        if (start > 0) Restart();
        Frame();
        ASSERT_NE(GestureControl::m_Instance, nullptr);
        const float inset = GestureControl::m_Instance->bottomInset();
        EXPECT_GT(inset, 100.0f) << "start " << start;
        EXPECT_LT(inset, 960.0f) << "start " << start;
    }
}

}  // namespace
