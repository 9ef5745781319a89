#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITestSupport.h"
#include "scene/BaseControl.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/actors/NobleGuest.h"
#include "support/EngineTest.h"

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;

namespace {

// The taps the scene root hands on, with their world points.
struct Tap {
    std::string target;
    Vector2 world;
};

class TapRecorder : public BaseControl {
public:
    TapRecorder(GameControl* root, std::vector<Tap>& taps) : BaseControl(root), taps_(taps) {}
    bool OnClickTarget(BaseRes* res, Vector2 worldPos) override {
        taps_.push_back({res->gameObject()->name(), worldPos});
        return true;
    }

private:
    std::vector<Tap>& taps_;
};

// A scene root and a game layer whose start-ups were done by hand.
class HandRoot : public GameControl {
public:
    HandRoot() { m_init = true; }
    std::vector<std::unique_ptr<BaseControl>>& Controls() { return m_controlList; }
};
class HandLayer : public GameLayer {
public:
    HandLayer() { m_inited = true; }
};

// A camera of size 10 over the origin: 96 screen pixels a world unit, the origin at (540, 960).
class GameLayerTapTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
        GameObject* camGo = GameObject::Create("GameCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        auto* camera = camGo->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(10);
        GameObject* layerGo = GameObject::Create("GameLayer");
        layerGo->SetActive(false);
        layer = layerGo->AddComponent<HandLayer>();
        layer->m_Camera_Game = camera;
        layerGo->SetActive(true);
        root = GameObject::Create("Map")->AddComponent<HandRoot>();
        root->Controls().push_back(std::make_unique<TapRecorder>(root, taps));
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // A map object at a world point with a collider of 4 x 4 units; `z` nearer the camera when lower.
    template <class T>
    T* Actor(const std::string& name, Vector2 at, float z = 0.0f) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->transform()->SetPosition({at.x, at.y, z});
        go->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 4});
        return go->AddComponent<T>();
    }
    static Vector2 Screen(Vector2 world) { return {540 + world.x * 96, 960 + world.y * 96}; }
    // A press at `down`, frames of the given lengths (the first is the press frame, the last the
    // release frame), and the release at `up`; `meanwhile` runs after the press frame.
    void Press(Vector2 down, Vector2 up, const std::vector<float>& frames,
               const std::function<void()>& meanwhile = {}) {
        Input::InjectMouseMove(down);
        Input::InjectMouseButton(0, true);
        for (size_t i = 0; i < frames.size(); ++i) {
            if (i == 1 && meanwhile) meanwhile();
            if (i + 1 == frames.size()) {
                Input::InjectMouseMove(up);
                Input::InjectMouseButton(0, false);
            }
            Step(1, frames[i]);
        }
        Engine::WallClock::Advance(1000);  // clear of the scene root's tap throttle
    }

    HandLayer* layer = nullptr;
    HandRoot* root = nullptr;
    std::vector<Tap> taps;
};

TEST_F(GameLayerTapTest, AQuickShortPressOnAnActorIsATapAtTheReleasePoint) {
    Actor<NobleGuest>("Guest", {0, 0});
    const Vector2 up = Screen({0, 0}) + Vector2{40, 0};
    Press(Screen({0, 0}), up, {0.05f, 0.05f, 0.05f, 0.05f, 0.05f});  // 0.25 s
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, "Guest");
    EXPECT_NEAR(taps[0].world.x, 40.0f / 96.0f, 1e-4f);
    EXPECT_NEAR(taps[0].world.y, 0.0f, 1e-4f);
}

TEST_F(GameLayerTapTest, ThePressLastsAtMostThreeTenthsAndMovesLessThanAHundredPixels) {
    Actor<NobleGuest>("Guest", {0, 0});
    struct Case {
        const char* what;
        std::vector<float> frames;
        float moveX;
        bool tap;
    };
    const Case cases[] = {
        {"exactly 0.3 s", {0.1f, 0.1f, 0.1f}, 0, true},
        {"0.31 s", {0.1f, 0.1f, 0.11f}, 0, false},
        {"99 px away", {0.05f, 0.05f}, 99, true},
        {"100 px away", {0.05f, 0.05f}, 100, false},
        {"a held press", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taps.clear();
        const Vector2 down = Screen({0, 0});
        Press(down, down + Vector2{c.moveX, 0}, c.frames);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
    }
}

// A person's click on a walking figure: the figure under the press takes the tap when the release comes in
// time and near the press, wherever the figure walked meanwhile.
TEST_F(GameLayerTapTest, TheActorUnderThePressTakesTheTapWhereverItWalkedByTheRelease) {
    auto* guest = Actor<NobleGuest>("Guest", {0, 0});
    Actor<NobleGuest>("Other", {6.5f, 0});
    Actor<BaseVarRes>("Machine", {0, 6});  // its taps come through its own tap component
    struct Case {
        const char* what;
        Vector2 down, up;
        std::function<void()> meanwhile;  // after the press frame
        const char* tapped;               // none: no tap
    };
    const Case cases[] = {
        {"walked off under the finger", Screen({0, 0}), Screen({0, 0}),
         [&] {
             guest->transform()->SetPosition({3.0f, 0, 0});
         },
         "Guest"},
        {"released over another actor", Screen({1.8f, 0}), Screen({1.8f, 0}) + Vector2{90, 0},
         [&] {
             guest->transform()->SetPosition({-1.0f, 0, 0});
         },
         "Guest"},
        {"gone from the map by the release", Screen({0, 0}), Screen({0, 0}),
         [&] { guest->gameObject()->SetActive(false); }, nullptr},
        {"a machine", Screen({0, 6}), Screen({0, 6}), {}, nullptr},
        {"nothing", Screen({0, -6}), Screen({0, -6}), {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taps.clear();
        guest->gameObject()->SetActive(true);
        guest->transform()->SetPosition({0, 0, 0});
        Press(c.down, c.up, {0.06f, 0.06f}, c.meanwhile);
        ASSERT_EQ(taps.size(), c.tapped ? 1u : 0u);
        if (c.tapped) {
            EXPECT_EQ(taps[0].target, c.tapped);
        }
    }
}

TEST_F(GameLayerTapTest, WhereActorsOverlapThePressPicksOneForTheWholeTap) {
    Actor<NobleGuest>("Guest", {0, 0});
    Actor<NobleGuest>("Other", {2.5f, 0}, -1.0f);  // overlaps the guest's right side, nearer the camera
    // Without pictures to tell which is drawn in front, the one nearer the camera is met first.
    Press(Screen({1, 0}), Screen({1, 0}), {0.05f, 0.05f});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, "Other");
    // Pressed on the guest alone and released where both overlap: still the guest, and only once.
    taps.clear();
    Press(Screen({-1.5f, 0}), Screen({-1.5f, 0}) + Vector2{96, 0}, {0.05f, 0.05f});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, "Guest");
}

TEST_F(GameLayerTapTest, APressOverAWindowNeverReachesTheMapBeneath) {
    Actor<NobleGuest>("Guest", {0, 0});
    Engine::UI::Canvas* canvas = UITest::MakeCanvas();
    // A window that opens over the finger between the press and the release takes the release.
    Press(Screen({0, 0}), Screen({0, 0}), {0.05f, 0.05f}, [&] {
        UITest::MakePanel("Popup", canvas->transform(), {340, 760, 400, 400});
    });
    EXPECT_TRUE(taps.empty());
    Press(Screen({0, 0}), Screen({0, 0}), {0.05f, 0.05f});
    EXPECT_TRUE(taps.empty());
}

TEST_F(GameLayerTapTest, ScreenAndWorldPointsConvertThroughTheGameCamera) {
    const Engine::Vector3 world = layer->GetWorldPosition({540 + 192, 960 - 96, 0});
    EXPECT_NEAR(world.x, 2.0f, 1e-4f);
    EXPECT_NEAR(world.y, -1.0f, 1e-4f);
    const Engine::Vector3 back = layer->GetScreenPosition(world);
    EXPECT_NEAR(back.x, 732.0f, 1e-2f);
    EXPECT_NEAR(back.y, 864.0f, 1e-2f);
}

}  // namespace
