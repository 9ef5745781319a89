/*
 * Plays finger touches on a simulated screen and checks which SimpleTap component, if any, reports
 * a tap or long press. Touch() injects the down, move and up events with a Step() after each
 * stage, and Tappable() makes colliders whose taps all land in the fixture's `taps`. Tests
 * therefore watch how that list grows across gestures. World coordinates are turned into pixels
 * with Screen(), which matches the camera made in SetUp.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ui/UITestSupport.h"
#include "engine/core/Input.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/gesture/TapRecognizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Physics2DRaycaster.h"

using namespace UITest;

namespace {

// The default 1080 x 1920 screen and a camera seeing 100 pixels per world unit, centred on the origin.
class SimpleTapTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // The orthographic size is half the view's height, so 19.2 units fill 1920 pixels, which
        // gives 100 pixels per unit.
        camera->SetOrthographicSize(9.6f);
        machine = Tappable("machine", {0, 0}, {2, 2});
    }
    SimpleTap* Tappable(const std::string& name, Vector3 at, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        auto* tap = go->AddComponent<SimpleTap>();
        // All objects share one list, so each listener also checks that the gesture names its own
        // object.
        tap->onTap.AddListener([this, go](const TapGesture& g) {
            taps.push_back(g);
            EXPECT_EQ(g.target, go);
        });
        return tap;
    }
    // World (0.2, 0.1) gives pixel (560, 970). This holds for a camera centred on the origin,
    // which the game camera in the last test is not.
    static Vector2 Screen(float wx, float wy) { return {540 + wx * 100, 960 + wy * 100}; }
    // A finger that goes down, rests `seconds` (moving to `to` halfway) and lifts there.
    void Touch(Vector2 from, Vector2 to, float seconds) {
        Input::InjectTouchDown(0, from);
        Step(1, 0.02f);
        // Adding 0.5 rounds to the nearest whole frame: 0.2 s gives 10 frames, with the move sent
        // in the loop at i = 5.
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 1; i < frames; ++i) {
            if (i == frames / 2) Input::InjectTouchMove(0, to);
            Step(1, 0.02f);
        }
        Input::InjectTouchUp(0, to);
        Step(1, 0.02f);
    }

    Camera* camera = nullptr;
    SimpleTap* machine = nullptr;
    std::vector<TapGesture> taps;
};

}  // namespace

TEST_F(SimpleTapTest, TapVersusDragVersusLongPress) {
    Touch(Screen(0.2f, 0.1f), Screen(0.3f, 0.2f), 0.2f);
    ASSERT_EQ(taps.size(), 1u) << "a quick press and release in place is a tap";
    // The gesture carries the place of release, not the place where the finger went down.
    EXPECT_EQ(taps[0].screenPosition, Screen(0.3f, 0.2f));
    EXPECT_NEAR(taps[0].worldPosition.x, 0.3f, 1e-3f);
    EXPECT_NEAR(taps[0].worldPosition.y, 0.2f, 1e-3f);
    EXPECT_EQ(taps[0].camera, camera);

    // Both ends lie on the machine, which reaches from -1 to 1, so the distance travelled alone
    // rules this one out.
    Touch(Screen(-0.8f, 0), Screen(0.8f, 0), 0.2f);
    EXPECT_EQ(taps.size(), 1u) << "160 px of travel is a drag";
    Touch(Screen(0, 0), Screen(0.35f, 0), 0.2f);
    EXPECT_EQ(taps.size(), 2u) << "35 px is still a tap";
    Touch(Screen(0, 0), Screen(0, 0), 1.0f);
    EXPECT_EQ(taps.size(), 2u) << "a press held a second is no tap";

    int longPresses = 0;
    machine->triggerMode = TapTriggerMode::LongPress;
    machine->onLongPress.AddListener([&](const TapGesture& g) {
        ++longPresses;
        EXPECT_GE(g.duration, 0.8f);
    });
    // The press goes on well past the 0.8 s checked in the listener, which would show a second
    // firing if there were one.
    Touch(Screen(0, 0), Screen(0, 0), 1.5f);
    EXPECT_EQ(longPresses, 1) << "once per press";
    Touch(Screen(0, 0), Screen(0, 0), 0.2f);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(taps.size(), 2u) << "a long-press object takes no taps";
}

TEST_F(SimpleTapTest, ReleaseMustBeOnTheSameObjectAndOffTheUI) {
    SimpleTap* pile = Tappable("pile", {1.3f, 0}, {0.6f, 0.6f});
    // The machine ends at x = 1 and the pile begins there. The finger travels 30 px, less than the
    // 35 px accepted as a tap above, so the change of object is what rejects it.
    Touch(Screen(0.9f, 0), Screen(1.2f, 0), 0.1f);  // from the machine onto the pile
    EXPECT_TRUE(taps.empty());
    Touch(Screen(1.2f, 0), Screen(1.25f, 0), 0.1f);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, pile->gameObject());

    // A window over the machine keeps the tap from the map.
    Canvas* canvas = MakeCanvas();
    // A square of 200 px around (540, 960), which is where Screen(0, 0) points.
    Graphic* panel = MakePanel("window", canvas->transform(), {440, 860, 200, 200});
    Touch(Screen(0, 0), Screen(0, 0), 0.1f);
    EXPECT_EQ(taps.size(), 1u);
    panel->gameObject()->SetActive(false);
    camera->gameObject()
        ->AddComponent<Physics2DRaycaster>();  // map bodies seen by the event system are not UI
    Touch(Screen(0, 0), Screen(0, 0), 0.1f);
    EXPECT_EQ(taps.size(), 2u);

    // A disabled tap component, or one on an inactive object, hears nothing.
    machine->SetEnabled(false);
    Touch(Screen(0, 0), Screen(0, 0), 0.1f);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(SimpleTapTest, NearestObjectAndChildCollidersAndTheCameraRegistry) {
    // A child's collider taps its parent's component; the nearer of two overlapping objects wins.
    GameObject* part = GameObject::Create("door", machine->transform());
    // The door spans y from 1.5 to 2.5, above the machine's own top edge at 1, so a touch at y = 2
    // can hit nothing but the child's collider.
    part->transform()->SetLocalPosition({0, 2, 0});
    part->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    Touch(Screen(0, 2), Screen(0, 2), 0.1f);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, machine->gameObject());

    // The camera looks from z = -10, so this object is 9 units away and the machine 10.
    SimpleTap* front = Tappable("front", {0, 0, -1}, {1, 1});
    Touch(Screen(0, 0), Screen(0, 0), 0.1f);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1].target, front->gameObject());

    // Taps follow the registered game camera, not the main one.
    GameObject* g = GameObject::Create("Game Camera");
    g->transform()->SetPosition({10, 0, -10});
    auto* game = g->AddComponent<Camera>();
    game->SetOrthographicSize(9.6f);
    TapRecognizer::Get().AddTouchCamera(game);
    // Adding the same camera again must leave a single entry.
    TapRecognizer::Get().AddTouchCamera(game);
    EXPECT_EQ(TapRecognizer::Get().touchCameras().size(), 1u);
    SimpleTap* far = Tappable("far", {10, 0}, {1, 1});
    // The middle of the screen now means x = 10 in the world. Through the main camera the same
    // pixel would have hit "front".
    Touch(Screen(0, 0), Screen(0, 0), 0.1f);
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[2].target, far->gameObject());
    EXPECT_EQ(taps[2].camera, game);
    Object::Destroy(g);
    // The camera is really gone at the end of the frame, so the registry is checked after a step.
    Step();
    EXPECT_TRUE(TapRecognizer::Get().touchCameras().empty()) << "a destroyed camera leaves the registry";
}
