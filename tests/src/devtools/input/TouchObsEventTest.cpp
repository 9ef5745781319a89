/*
 * Feeds hand-made pointer events to the Entity2D of a TouchObsEvent and checks which hooks run and
 * how the object is scaled, moved or turned. A test makes a probe, sets its options, calls OnAwake
 * with the scene object, and only then sends down, drag and up events. Two clocks matter: stepped
 * frames drive the long press and the rotation, while the fixed wall clock measures how long a
 * click is held. A test may replace its probe midway; the scene object stays, so its transform
 * carries over to the next probe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/input/Entity2D.h"
#include "devtools/input/TouchObsEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "engine/ui/PointerEventData.h"
#include "support/EngineTest.h"

using namespace Quorvel::Event;
using Engine::UI::PointerEventData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A behaviour that writes down its hooks.
struct Probe : TouchObsEvent {
    // Kept in call order and mostly compared as a whole, so an extra hook or a wrong order fails a
    // test as surely as a lacking one.
    std::vector<std::string> hooks;
    void OnPointerDownCallback() override { hooks.push_back("down"); }
    void OnPointerUpCallback() override { hooks.push_back("up"); }
    void OnDragCallback() override { hooks.push_back("drag"); }
    void OnSwipeCallback() override { hooks.push_back("swipe"); }
    void OnMoreClickCallback() override { hooks.push_back("click"); }
    void OnLongClickCallback() override { hooks.push_back("long"); }
    void OnDumpCallback() override { hooks.push_back("dump"); }
    void OnZoomCallback(bool isInit, Engine::Vector3) override {
        hooks.push_back(isInit ? "zoom init" : "zoom");
    }
    void OnRotateCallback(Engine::Vector3) override { hooks.push_back("rotate"); }
};

// No main camera here: screen points are world points, so pointer pixels are scene units.
class TouchKitTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With a fixed clock a hold lasts exactly as long as the test advances it.
        Engine::WallClock::UseFixed(1'700'000'000'000);
        parent = Engine::GameObject::Create("parent");
        object = Engine::GameObject::Create("object");
        // The parent makes local and world positions differ once it is moved, which the drag test
        // relies on.
        object->transform()->SetParent(parent->transform());
    }
    void TearDown() override {
        // The probe goes before the base class tears down, as it was woken on an object of that
        // scene.
        probe.reset();
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // Assigning the new probe destroys the former one, so references to the old probe or its
    // entity must not be used after this call. The caller still has to set the options and call
    // OnAwake.
    Probe& Make(TouchType type) {
        probe = std::make_unique<Probe>();
        probe->_touchType = type;
        return *probe;
    }
    // Goes through the current probe at each call, so after another Make it reaches the new
    // probe's entity.
    Entity2D& entity() { return *probe->entity2D(); }
    PointerEventData& Pointer(int id, Engine::Vector2 at) {
        // Each event has its own allocation, so the references handed out stay valid when the
        // vector grows.
        auto& p = *pointers.emplace_back(std::make_unique<PointerEventData>());
        p.pointerId = id;
        p.position = p.pressPosition = at;
        return p;
    }
    void Move(PointerEventData& p, Engine::Vector2 to) {
        // The delta needs the old position, so it is worked out before the position is
        // overwritten.
        p.delta = to - p.position;
        p.position = to;
        entity().OnDrag(p);
    }

    Engine::GameObject* parent = nullptr;
    Engine::GameObject* object = nullptr;
    std::unique_ptr<Probe> probe;
    std::vector<std::unique_ptr<PointerEventData>> pointers;
};

TEST_F(TouchKitTest, LongPressFiresAfterItsTimeUnlessAnyPointerLifts) {
    Probe& p = Make(TouchType::Long);
    p.OnAwake(object);
    PointerEventData& first = Pointer(0, {10, 10});
    entity().OnPointerDown(first);
    PointerEventData& second = Pointer(1, {50, 10});
    entity().OnPointerDown(second);  // no second press, no second timer
    // 30 frames of 1/30 s make one second, which is enough for the long press to fire.
    Step(30, 1.0f / 30.0f);
    EXPECT_THAT(p.hooks, ElementsAre("down", "long"));

    p.hooks.clear();
    entity().OnPointerUp(second);
    entity().OnPointerUp(first);
    EXPECT_THAT(p.hooks, ElementsAre("up"));  // only when the last pointer lifts
    entity().OnPointerDown(first);
    // 12 frames are 0.4 s, too short for the press to fire. The second pointer then lifts while
    // the first stays down, and a further full second brings no "long".
    Step(12, 1.0f / 30.0f);
    entity().OnPointerDown(second);
    entity().OnPointerUp(second);  // any lift cancels the pending press
    Step(30, 1.0f / 30.0f);
    EXPECT_THAT(p.hooks, ElementsAre("up", "down"));
}

TEST_F(TouchKitTest, DumpFiresOnAFlickInItsDirectionBeyondOnePixel) {
    // The axis with the larger travel decides: (-5, 2) is horizontal and to the left, so it fires
    // for Left and not for Right. Positive y counts as Top.
    const struct {
        DumpDirection direction;
        Engine::Vector2 release;
        bool fires;
    } cases[] = {
        {DumpDirection::Left, {-5, 2}, true},  {DumpDirection::Right, {-5, 2}, false},
        {DumpDirection::Left, {-1, 0}, false},  // exactly 1 px
        {DumpDirection::Top, {4, 4}, true},     // equal: judged on the vertical axis
        {DumpDirection::Left, {-4, 4}, false}, {DumpDirection::Bottom, {0, -3}, true},
    };
    for (const auto& c : cases) {
        Probe& p = Make(TouchType::Dump);
        p._direction = c.direction;
        p.OnAwake(object);
        PointerEventData& finger = Pointer(0, {100, 100});
        entity().OnPointerDown(finger);
        // No drag event is sent, so the flick has to be read from the release and press positions
        // alone: (100, 100) + (-5, 2) gives a release at (95, 102).
        finger.position = finger.pressPosition + c.release;
        entity().OnPointerUp(finger);
        // Down and up give two hooks in any case; a third one is the dump.
        EXPECT_EQ(p.hooks.size() == 3, c.fires) << c.release.x << "," << c.release.y;
    }
}

TEST_F(TouchKitTest, SwipesAndClicksCountTowardTheirTargets) {
    Probe& swipe = Make(TouchType::Swipe);
    // A target of 1 needs two counted moves: the one to (5, 0) is silent, and the one to (10, 0)
    // fires.
    swipe._swipeCount = 1;
    swipe.OnAwake(object);
    PointerEventData& finger = Pointer(0, {0, 0});
    entity().OnPointerDown(finger);
    Move(finger, {5, 0});
    EXPECT_THAT(swipe.hooks, ElementsAre("down"));
    Move(finger, {5, 1});  // a move of 1 px does not count
    Move(finger, {10, 0});
    EXPECT_THAT(swipe.hooks, ElementsAre("down", "swipe"));
    // This is the first counted move after the swipe fired. If the release did not clear it, the
    // move to (20, 0) would be the second and fire again.
    Move(finger, {15, 0});
    entity().OnPointerUp(finger);  // a release starts the count again
    entity().OnPointerDown(finger);
    Move(finger, {20, 0});
    EXPECT_THAT(swipe.hooks, ElementsAre("down", "swipe", "up", "down"));

    Probe& click = Make(TouchType::Click);
    click._clickCount = 1;
    click.OnAwake(object);
    // A hold counts as a click below 300 ms, so 120 and 299 fire and 300 and 900 do not. Unlike
    // the swipe, a target of 1 fires on the first click, and the hook comes before "up".
    for (int holdMs : {120, 299, 300, 900}) {
        entity().OnPointerDown(finger);
        Engine::WallClock::Advance(holdMs);
        entity().OnPointerUp(finger);
    }
    EXPECT_THAT(click.hooks,
                ElementsAre("down", "click", "up", "down", "click", "up", "down", "up", "down", "up"));
}

// A pinch scales the scale it began with by the distance ratio, however many events report the same
// ratio; two pointers on one spot give no reference; the limits clamp.
TEST_F(TouchKitTest, ZoomFollowsTheFingersFromTheScaleItBeganWith) {
    Probe& p = Make(TouchType::Zoom);
    p._initScale = 2.0f;
    p.OnAwake(object);
    EXPECT_EQ(object->transform()->localScale().x, 2.0f);
    PointerEventData& a = Pointer(0, {100, 100});
    PointerEventData& b = Pointer(1, {100, 100});
    entity().OnPointerDown(a);
    entity().OnPointerDown(b);
    Move(b, {100, 100});  // records the positions only
    Move(b, {100, 100});  // both on one spot: no reference, no zoom
    EXPECT_EQ(entity().startTwoFingerDistance(), Entity2D::NoReference);
    Move(b, {200, 100});  // the reference is taken from the stored positions as they part: not yet
    // The stored gap is 200 - 100 = 100 and the new one 300 - 100 = 200, so the scale goes from 2
    // to 2 * 2 = 4.
    Move(b, {300, 100});
    const float ratio = 200.0f / 100.0f;
    EXPECT_FLOAT_EQ(p.curScale(), 2.0f * ratio);
    // If the ratio were applied to the current scale, each repeat would double it again.
    for (int i = 0; i < 5; ++i) Move(b, {300, 100});
    EXPECT_FLOAT_EQ(p.curScale(), 2.0f * ratio);  // no runaway
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 2.0f * ratio);
    entity().OnPointerUp(b);
    EXPECT_EQ(entity().touch00Postion, Engine::Vector2());  // the next gesture starts afresh

    Probe& limited = Make(TouchType::Zoom);
    limited._isZoomLimit = true;  // limits 1 and 1
    limited.OnAwake(object);
    entity().OnPointerDown(a);
    entity().OnPointerDown(b);
    Move(b, {120, 100});
    // The gap grows from 20 to 300, a ratio of 15, but the two equal limits hold the scale at 1.
    Move(b, {400, 100});
    EXPECT_FLOAT_EQ(limited.curScale(), 1.0f);
}

TEST_F(TouchKitTest, DragFollowsWithinItsBoundsAndRotateStepsAddUp) {
    parent->transform()->SetLocalPosition({10, 0, 0});
    Probe& free = Make(TouchType::Drag);
    free.OnAwake(object);
    PointerEventData& finger = Pointer(0, {0, 0});
    entity().OnPointerDown(finger);
    // The object starts at world x = 10 and is pressed at x = 0, an offset of 10. The finger at 50
    // puts it at world 60, which is 50 in the parent's space.
    Move(finger, {50, 40});
    // The press offset keeps the object where it was held; the position lives in the parent's space.
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(50, 40, 0));

    // Puts the object back at world (10, 0), so that the next press lands on it with no offset.
    object->transform()->SetLocalPosition({0, 0, 0});
    Probe& bound = Make(TouchType::Drag);
    bound._isDragLimit = true;
    bound._leftBottom = {0, 0};
    bound._rightTop = {30, 30};  // world: the parent's space is 10 to the right
    bound.OnAwake(object);
    PointerEventData& f2 = Pointer(0, {10, 0});
    entity().OnPointerDown(f2);
    // The target (100, -50) is clamped in world space to (30, 0); taking off the parent's 10 gives
    // the local (20, 0).
    Move(f2, {100, -50});
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(20, 0, 0));  // bounds -10..20, 0..30

    Probe& turn = Make(TouchType::Rotate);
    turn.OnAwake(object);
    PointerEventData& a = Pointer(0, {0, 0});
    PointerEventData& b = Pointer(1, {100, 0});
    entity().OnPointerDown(a);
    entity().OnPointerDown(b);
    // The first move with two pointers down only stores their positions, so it adds no "rotate" to
    // the hooks checked below.
    Move(b, {100, 0});
    Step();              // a frame time for the steps
    Move(b, {100, 10});  // counter-clockwise: a positive step
    const float step = object->transform()->localEulerAngles().z;
    EXPECT_GT(step, 0.0f);
    Move(b, {100, 20});
    // The finger's true angle goes from 5.71 to 11.31 degrees, not quite double, so a step cannot
    // be the plain change of angle.
    EXPECT_NEAR(object->transform()->localEulerAngles().z, 2 * step, 1e-3f);
    EXPECT_THAT(turn.hooks, ElementsAre("down", "rotate", "rotate"));
}

TEST_F(TouchKitTest, ThreePointersDragNothingButAreCounted) {
    Probe& p = Make(TouchType::Drag);
    p.OnAwake(object);
    std::vector<PointerEventData*> down;
    for (int i = 0; i < 3; ++i) {
        down.push_back(&Pointer(i, {static_cast<float>(i * 10), 0}));
        entity().OnPointerDown(*down.back());
    }
    // With three pointers down even a long move leaves the object in place, though all three stay
    // listed.
    Move(*down[0], {300, 300});
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3());
    EXPECT_EQ(entity().pointerEventDatas.size(), 3u);
    // The angle is signed: a quarter turn from +x to +y, counter-clockwise, gives -90, the
    // opposite sign to the rotation step above. A zero vector has no direction and gives 0.
    EXPECT_EQ(Entity2D::VectorAngle({1, 0}, {0, 1}), -90.0f);
    EXPECT_EQ(Entity2D::VectorAngle({0, 0}, {0, 1}), 0.0f);
}

}  // namespace
